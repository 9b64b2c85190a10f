#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "charts/horizon/BackgroundWork.h"

namespace qhorizon {
namespace {

// A failure of the work on the worker comes back as a message, never out of the thread.
TEST(BackgroundWork, FailuresAreCaughtAndTold) {
    const struct {
        std::function<void()> work;
        std::string message;
    } cases[] = {
        {[] {}, ""},
        {[] { throw std::bad_alloc(); }, "Memoria insufficiente: il lavoro è stato interrotto."},
        {[] { throw std::length_error("vector::_M_default_append"); },
         "Errore imprevisto: il lavoro è stato interrotto (vector::_M_default_append)."},
        {[] { throw 7; }, "Errore imprevisto: il lavoro è stato interrotto (?)."},
    };
    for (const auto& c : cases) EXPECT_EQ(RunCatchingFailure(c.work), c.message);
}

}  // namespace
}  // namespace qhorizon
