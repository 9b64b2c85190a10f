#pragma once
// The measured lines and points of the reverse design, as the view keeps them and the dial
// drawing marks them: ten lines of up to ten points and ten single points, each point with a
// used flag and its position in the measuring frame (the picture's frame, before the foot shift
// and the vertical distortion). No wx.
#include <array>

namespace qview {

struct CMeasuredLine {
    std::array<int, 10> Used{};
    std::array<double, 10> X{};
    std::array<double, 10> Y{};
};

struct CMeasuredPoint {
    int Used = 0;
    double X = 0;
    double Y = 0;
};

}  // namespace qview
