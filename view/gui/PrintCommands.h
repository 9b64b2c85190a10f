#pragma once
// The view's print commands: print, print without the print dialog (also the command line's
// print verbs, on a named printer) and print preview. The options dialog, the technical sheet's
// texts when the sheet is chosen, then a printout holding its own copy of the job; a job with no
// section chosen is not started. The group keeps the sections chosen and how the last page went.
#include <array>
#include <string>

class ViewCommandHost;

class PrintCommands {
public:
    enum class Mode { Dialog, Direct, Preview };
    explicit PrintCommands(ViewCommandHost& view) : view_(view) {}
    // The job in `mode`, on `printer` when one is named.
    void Run(Mode mode, const std::string& printer = {});
    // The job of a print command (its resource id): preview, direct print or the print dialog.
    void RunCommand(int command);

    // Print sections chosen for printing: the first four on.
    std::array<int, 26> Sections{1, 1, 1, 1};
    int Landscape = 0;  // written when printing begins
    int Preview = 0;

private:
    ViewCommandHost& view_;
};
