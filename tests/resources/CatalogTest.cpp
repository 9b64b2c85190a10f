/*
 * Checks the reading of compiled gettext catalogs and the texts shown with and without one. Tests
 * that need a catalog compile it with qtest::MakeCatalog into the fixture's directory, then load
 * it into a qres::MoCatalog of their own or, through LoadLanguageCatalog, as the current one that
 * Str and Tr consult. The current catalog outlives a test, so the fixture clears it at the end.
 */
#include "resources/Catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestCatalog.h"
#include "resources/Strings.h"
#include "resources/Translation.h"

namespace {

namespace fs = std::filesystem;

class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests apart that write a file of the same name, such
        // as quadrelioCSY.mo.
        dir_ = fs::temp_directory_path() /
               ("qres-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Without this a later test in the same process could start in this one's language and
        // miss its Italian texts.
        qres::SetLanguageCatalog(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(CatalogTest, ReadsWhatMsgfmtWrites) {
    const fs::path mo = dir_ / "quadrelioENU.mo";
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"&Apri...\tCtrl+A", "&Open...\tCtrl+A"},
                                        {"Località...", "Places..."},
                                        {"Errore", "Error"}}));
    qres::MoCatalog catalog;
    ASSERT_TRUE(catalog.LoadFile(mo.string()));
    // The header entry, whose msgid is empty, is in the file too but is not counted.
    EXPECT_EQ(catalog.Size(), 3u);
    ASSERT_NE(catalog.Find("Località..."), nullptr);
    EXPECT_EQ(*catalog.Find("Località..."), "Places...");
    EXPECT_EQ(*catalog.Find("&Apri...\tCtrl+A"), "&Open...\tCtrl+A");
    EXPECT_EQ(catalog.Find("Salva"), nullptr);
}

TEST_F(CatalogTest, DamagedFilesLoadNothing) {
    const fs::path mo = dir_ / "good.mo";
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"Errore", "Error"}}));
    std::ifstream in(mo, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    qres::MoCatalog catalog;
    EXPECT_FALSE(catalog.LoadFile((dir_ / "missing.mo").string()));
    EXPECT_FALSE(catalog.LoadBytes(""));
    EXPECT_FALSE(catalog.LoadBytes("not a catalog at all, just text"));
    // Cut inside the string tables: offsets point beyond the end.
    for (std::size_t cut : {std::size_t(8), std::size_t(20), bytes.size() - 3}) {
        // 8 and 20 bytes end inside the 28-byte header of the .mo format; the third cut loses only
        // the file's last three bytes.
        EXPECT_FALSE(catalog.LoadBytes(std::string_view(bytes).substr(0, cut))) << cut;
        EXPECT_EQ(catalog.Size(), 0u);
    }
    // The whole bytes load into the same object, so a refused load does not spoil a later one.
    EXPECT_TRUE(catalog.LoadBytes(bytes));
}

TEST_F(CatalogTest, TranslationFollowsTheCurrentCatalog) {
    EXPECT_EQ(qres::Str(qres::IDS_ERROR_CAPTION), "Errore");
    EXPECT_EQ(qres::DocTemplateField(1), "SenzaNome");
    EXPECT_EQ(qres::DocTemplateField(4), ".qdl");
    const fs::path mo = dir_ / "quadrelioCSY.mo";
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"Errore", "Chyba"}}));
    ASSERT_TRUE(qres::LoadLanguageCatalog(mo.string()));
    EXPECT_EQ(qres::Str(qres::IDS_ERROR_CAPTION), "Chyba");
    // Texts the catalog lacks stay Italian.
    EXPECT_EQ(qres::Str(qres::IDS_PREFERENCES), "Preferenze");
    // A failed load keeps the catalog in use: the text stays Czech.
    EXPECT_FALSE(qres::LoadLanguageCatalog((dir_ / "none.mo").string()));
    EXPECT_EQ(qres::Str(qres::IDS_ERROR_CAPTION), "Chyba");
    qres::SetLanguageCatalog(nullptr);
    EXPECT_EQ(qres::Str(qres::IDS_ERROR_CAPTION), "Errore");
}

TEST_F(CatalogTest, CatalogInASingleByteCharsetIsConverted) {
    const fs::path mo = dir_ / "quadrelioCSY.mo";
    // \xED is í in ISO-8859-1, and the escape ends there because r is no hex digit. In UTF-8 í
    // takes the two bytes C3 AD, so the last check needs a real conversion.
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"&Copia", "&Kop\xEDrovat"}}, "ISO-8859-1"));
    ASSERT_TRUE(qres::LoadLanguageCatalog(mo.string()));
    EXPECT_EQ(qres::LanguageCatalog()->Charset(), "ISO-8859-1");
    EXPECT_EQ(qres::Tr("&Copia"), wxString::FromUTF8("&Kopírovat"));
}

TEST_F(CatalogTest, CommandPromptsSplitIntoHelpAndTooltip) {
    EXPECT_EQ(qres::CommandHelp(57600), "Imposta o modifica i parametri");
    EXPECT_EQ(qres::CommandTooltip(57600), "Parametri");
    EXPECT_EQ(qres::CommandHelp(1), "");
}

}  // namespace
