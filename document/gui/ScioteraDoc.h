#pragma once
// The project document: owns the project's DialData for its whole life, makes the first
// unnamed project from the factory defaults and the parameters kept in the settings store,
// reads and writes project files (.qdl), refuses to save a dial that is not computed, and
// keeps the parameters in the settings store when it is destroyed.
#include <functional>
#include <memory>
#include <string>

#include <wx/docview.h>

#include "widgets/DialState.h"
#include "widgets/gui/AppServices.h"

struct DialData;
class ProjectDocument;

// What the document asks of its view when a project is made or opened.
class ProjectView {
public:
    virtual ~ProjectView() = default;
    // Shows the whole drawing again (zoom factor 1).
    virtual void ResetZoom() = 0;
    // The opened project's background picture was loaded, `pixelsPerUnit` pixels of it to one
    // dial unit.
    virtual void SetPictureScale(double pixelsPerUnit) = 0;
    // The project was changed: show it as it now is.
    virtual void ShowChangedProject() = 0;
};

class CScioteraDoc : public wxDocument, public qui::DialState {
public:
    // The document lives on `services` (the application's, or a test's), which outlive it.
    explicit CScioteraDoc(const qui::AppServices& services);
    ~CScioteraDoc() override;

    // The project record; never replaced.
    DialData& Dial();
    const DialData& Dial() const;
    // The project without its window side (file reading and writing, stored parameters).
    ProjectDocument& Model() { return *Model_; }

    // Size of the view's logical page, hundredths of a millimetre.
    int LogicalWidth = 30000;
    int LogicalHeight = 20000;

    // The new-project routine: factory defaults, then the stored parameters, then no picture
    // and no obstacle outlines; not computed.
    bool OnNewDocument() override;
    // Refuses (with "Definire prima i parametri dell'orologio !") while the dial is not
    // computed; otherwise writes the project file.
    bool OnSaveDocument(const wxString& path) override;
    // Reads a project file into the record (see OpenProject).
    bool OnOpenDocument(const wxString& path) override;
    // Marks the project changed or saved. A change redraws the view, whichever command or tool
    // wrote the project, also from inside a tool's window that stays open or is cancelled.
    void Modify(bool modified) override;
    // Asks "Salvare le modifiche a %1?" when the project is modified.
    bool OnSaveModified() override;
    bool SaveAs() override;
    // Names the project after the file `path` (its title is the file's name, as the main
    // window shows it) and marks it saved and unmodified: after an opening or a saving.
    void TakeFile(const wxString& path);

    enum class OpenResult {
        Opened,      // read, checked and computed
        CannotOpen,  // the file could not be opened at all
        BadFile,     // damaged ("Formato file inatteso.") or with values out of range
                     // ("Error while reading file")
    };
    // Reads the project file `path` and loads the background picture it names; a failure is
    // reported in a message box and leaves the project as it was.
    OpenResult OpenProject(const wxString& path);
    // The result of the latest OpenProject of any document (the start-up's document is
    // deleted by the frame when its opening fails, so this tells why).
    static OpenResult LastOpenResult();

    // qui::DialState
    bool DialComputed() const override;
    DialKind CurrentDialType() const override;

private:
    OpenResult ReadProject(const wxString& path);
    void ResetViewZoom();

    const qui::AppServices& services_;
    std::unique_ptr<ProjectDocument> Model_;

    wxDECLARE_CLASS(CScioteraDoc);
};
