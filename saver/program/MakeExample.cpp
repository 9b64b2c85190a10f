// Writes the example project Noctilux can show: a new project as the program saves it.
#include <cstdio>

#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "platform/files/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: noctilux-make-example OUT.qdl\n");
        return 2;
    }
    int errorNumber = 0;
    if (!qfile::WriteAtomically(argv[1], qdl::EncodeProject(DefaultParameters()), nullptr, false, &errorNumber)) {
        std::fprintf(stderr, "noctilux-make-example: %s\n", qfile::CannotWriteMessage(argv[1], errorNumber).c_str());
        return 1;
    }
    return 0;
}
