// Writes the example project Noctilux can show: a new project as the program saves it.
#include <cstdio>
#include <fstream>

#include "document/Parameters.h"
#include "document/ProjectFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: noctilux-make-example OUT.qdl\n");
        return 2;
    }
    const std::string bytes = qdl::EncodeProject(DefaultParameters());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "noctilux-make-example: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
