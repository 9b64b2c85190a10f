/*
 * Runs a callable and turns what it throws into a translated sentence; `bad_alloc` is caught
 * before its base `std::exception` to get its own text, and a thrown object of another type is
 * reported as "?".
 */
#include "charts/horizon/BackgroundWork.h"

#include <exception>
#include <new>

#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qhorizon {

std::string RunCatchingFailure(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const std::bad_alloc&) {
        return qtext::Translated("Memoria insufficiente: il lavoro è stato interrotto.");
    } catch (const std::exception& e) {
        return qtext::Format(qtext::Translated("Errore imprevisto: il lavoro è stato interrotto (%s)."), e.what());
    } catch (...) {
        return qtext::Format(qtext::Translated("Errore imprevisto: il lavoro è stato interrotto (%s)."), "?");
    }
}

}  // namespace qhorizon
