// The decoder program of the build tree's programs that are never installed (qtool, the tests,
// the benchmarks): the one the build made, named before main starts. Compiled into each of them
// (render/CMakeLists.txt) and into no installed program, which looks beside itself only.
#include "PictureDecoderPath.h"
#include "render/bitmap/PictureProcess.h"

namespace {

[[maybe_unused]] const bool kNamed = (qrender::UsePictureDecoder(qrender::kPictureDecoderBuilt), true);

}  // namespace
