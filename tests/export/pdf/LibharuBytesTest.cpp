// libharu's byte helpers, which its calls reach in the program's definitions where the library
// is shared (export/pdf/PdfSink.cpp) and in its own where it is static: each gives the library's
// result either way.
#include <gtest/gtest.h>

#include <hpdf.h>
#include <hpdf_utils.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct StrLenCase {
    const char* name;
    const char* text;
    HPDF_INT maxlen;
    HPDF_UINT length;
};

class LibharuStrLen : public testing::TestWithParam<StrLenCase> {};

TEST_P(LibharuStrLen, CountsTheBytesBeforeTheZeroUpToTheLimit) {
    const StrLenCase& c = GetParam();
    EXPECT_EQ(HPDF_StrLen(c.text, c.maxlen), c.length);
}

INSTANTIATE_TEST_SUITE_P(Cases, LibharuStrLen,
                         testing::Values(StrLenCase{"NoLimit", "0.5 12 m", -1, 8},
                                         StrLenCase{"ShorterThanTheLimit", "0.5 12 m", 20, 8},
                                         StrLenCase{"CutAtTheLimit", "0.5 12 m", 3, 3},
                                         StrLenCase{"ZeroLimit", "0.5 12 m", 0, 0},
                                         StrLenCase{"Empty", "", 5, 0},
                                         StrLenCase{"NoString", nullptr, 5, 0}),
                         [](const testing::TestParamInfo<StrLenCase>& info) { return info.param.name; });

struct StrCpyCase {
    const char* name;
    const char* in;
    int room;  // bytes from the start of the buffer to `eptr`
    std::string written;  // up to and with the zero
};

class LibharuStrCpy : public testing::TestWithParam<StrCpyCase> {};

TEST_P(LibharuStrCpy, CopiesWhatFitsBeforeTheEndThenAZeroAndGivesItsPlace) {
    const StrCpyCase& c = GetParam();
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    const HPDF_BYTE* end = HPDF_StrCpy(buffer, c.in, buffer + c.room);
    ASSERT_EQ(reinterpret_cast<const char*>(end), buffer + c.written.size() - 1);
    EXPECT_EQ(std::string(buffer, c.written.size()), c.written);
    EXPECT_EQ(buffer[c.written.size()], '#');  // nothing written after the zero
}

INSTANTIATE_TEST_SUITE_P(Cases, LibharuStrCpy,
                         testing::Values(StrCpyCase{"Whole", "Tf ET", 10, std::string("Tf ET", 6)},
                                         StrCpyCase{"CutAtTheEnd", "Tf ET", 3, std::string("Tf ", 4)},
                                         StrCpyCase{"NoRoom", "Tf ET", 0, std::string("", 1)},
                                         StrCpyCase{"NoString", nullptr, 10, std::string("", 1)}),
                         [](const testing::TestParamInfo<StrCpyCase>& info) { return info.param.name; });

TEST(LibharuMemCpy, CopiesFrontToBackAndGivesTheEnd) {
    HPDF_BYTE bytes[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    HPDF_BYTE apart[4] = {};
    EXPECT_EQ(HPDF_MemCpy(apart, bytes + 2, 4), apart + 4);
    EXPECT_EQ(std::string(apart, apart + 4), "cdef");
    EXPECT_EQ(HPDF_MemCpy(apart, bytes, 0), apart);
    EXPECT_EQ(std::string(apart, apart + 4), "cdef");
    // Into the bytes it copies from, one on: the first byte copied again and again.
    EXPECT_EQ(HPDF_MemCpy(bytes + 1, bytes, 5), bytes + 6);
    EXPECT_EQ(std::string(bytes, bytes + 8), "aaaaaagh");
    // One back: each byte moved down one.
    EXPECT_EQ(HPDF_MemCpy(bytes + 5, bytes + 6, 2), bytes + 7);
    EXPECT_EQ(std::string(bytes, bytes + 8), "aaaaaghh");
}

TEST(LibharuMemSet, SetsTheBytesAndGivesTheEnd) {
    HPDF_BYTE bytes[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(HPDF_MemSet(bytes + 1, 'x', 3), bytes + 4);
    EXPECT_EQ(std::string(bytes, bytes + 6), "axxxef");
    EXPECT_EQ(HPDF_MemSet(bytes, 'y', 0), bytes);
}

}  // namespace
