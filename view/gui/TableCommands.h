#pragma once
// The view's table commands: the window and the clipboard of every table family. The one table
// window lives as long as the view and keeps the last table shown.
#include "tables/gui/HourTableDlg.h"

class ViewCommandHost;
class wxEvtHandler;

class TableCommands {
public:
    explicit TableCommands(ViewCommandHost& view) : view_(view) {}
    // Binds the 22 commands on `handler` (the view); the window opens over the services' host frame.
    void Bind(wxEvtHandler& handler);
    // One table command (its resource id): the table in the window or on the clipboard.
    void Run(int command);

    CHourTableDlg Window;

private:
    ViewCommandHost& view_;
};
