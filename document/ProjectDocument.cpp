/*
 * Carries one project from its defaults and stored settings through opening and saving to the
 * final write of its settings. Parameters travel as a DialParameters copy: taken from the record,
 * changed or checked, and put back only when the step accepts them. ParametersDefined links the
 * steps: NewDocument clears it, Open sets it after a good read, and Save refuses while it is 0.
 * Open and Save report the failures they detect in a Result, which the caller has to look at.
 */
#include "document/ProjectDocument.h"

#include "document/ProjectFile.h"
#include "document/RegistryParameters.h"
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"

#include <cerrno>

ProjectDocument::ProjectDocument(std::filesystem::path settingsFile, ComputeFn compute)
    : dial_(std::make_unique<DialData>()),
      settingsFile_(std::move(settingsFile)),
      compute_(std::move(compute)) {
    // Open calls compute_ without testing it, and calling an empty std::function throws, so a
    // default is put in here.
    if (!compute_) compute_ = [](DialData& dial) { dial.ComputeDial(); };
}

// The record still exists at this point, as members are destroyed after the body. The result is
// dropped because a destructor has no way to return it.
ProjectDocument::~ProjectDocument() { SaveParametersToRegistry(); }

// The order matters: the defaults come first so that fields the store does not supply keep them,
// and the picture and outlines are reset after loading because the store may have brought some in.
// An incomplete or absent store is no failure here.
bool ProjectDocument::NewDocument() {
    SetNewProjectDefaults(*dial_);
    LoadParametersFromRegistry();
    DialParameters p;
    GetParameters(*dial_, p);
    ResetPictureAndObstacles(p);
    SetParameters(p, *dial_);
    dial_->BackgroundImage.Clear();
    dial_->ParametersDefined = 0;
    return true;
}

bool ProjectDocument::SaveParametersToRegistry() const {
    if (settingsFile_.empty()) return false;
    qreg::Store store(settingsFile_);
    DialParameters p;
    GetParameters(*dial_, p);
    const bool written = ::SaveParametersToRegistry(p, store);
    // Commit stands first so that it runs even when a parameter could not be written; the other
    // way round, && would skip it.
    return store.Commit() && written;
}

bool ProjectDocument::LoadParametersFromRegistry() {
    if (settingsFile_.empty()) return false;
    qreg::Store store(settingsFile_);
    DialParameters p;
    GetParameters(*dial_, p);
    const bool complete = ::LoadParametersFromRegistry(p, store);
    // Runs for an incomplete load as well: the copy began with the record's values, so fields that
    // were not read go back unchanged.
    SetParameters(p, *dial_);
    return complete;
}

ProjectDocument::Result ProjectDocument::Open(const std::filesystem::path& file) {
    Result result;
    std::string bytes;
    std::string error;
    int errorNumber = 0;
    if (!qfile::ReadWhole(file, bytes, &error, qfile::kMaxTextFileBytes, &errorNumber)) {
        result.ok = false;
        // A file too large to be a project is not one.
        result.message = errorNumber == EFBIG ? qdl::kUnexpectedFormatMessage : kCannotOpenMessage;
        result.detail = error;
        result.errorNumber = errorNumber;
        result.reason = qfile::ReasonText(errorNumber);
        return result;
    }
    // Read into a copy, so that a bad file leaves the current project as it was. Fields the
    // file does not hold take their defaults (C and BuildingC keep the current values).
    DialParameters p;
    GetParameters(*dial_, p);
    const qdl::ReadResult read = qdl::DecodeProject(bytes, p);
    if (!read.ok()) {
        result.ok = false;
        result.message = read.message();
        result.detail = read.badField;
        return result;
    }
    SetParameters(p, *dial_);
    dial_->BackgroundImage.Clear();  // the application loads the file's picture again
    dial_->ParametersDefined = 1;
    // Comes after SetParameters because the geometry is worked out from the parameters now in the
    // record.
    compute_(*dial_);
    return result;
}

ProjectDocument::Result ProjectDocument::Save(const std::filesystem::path& file) const {
    Result result;
    if (!dial_->ParametersDefined) {
        result.ok = false;
        result.message = kUndefinedDialMessage;
        result.caption = kErrorCaption;
        return result;
    }
    DialParameters p;
    GetParameters(*dial_, p);
    // A file the reader would refuse is not written.
    const auto refuse = [&result](const std::string& detail, const std::string& reason) {
        result.ok = false;
        result.message = kCannotSaveMessage;
        result.detail = detail;
        result.reason = reason;
        return result;
    };
    // Yields the name of the field concerned, or nothing when all texts fit. It runs before the
    // range check, so a project with both faults is refused for its text.
    const std::string tooLong = qdl::TextTooLong(p);
    if (!tooLong.empty()) return refuse(tooLong + ": text too long", "un testo del progetto è troppo lungo");
    const std::string outOfRange = FirstBadParameter(p);
    if (!outOfRange.empty()) {
        return refuse(outOfRange + ": out of range", OutOfRangeText(outOfRange, p));
    }
    std::string error;
    int errorNumber = 0;
    if (!qfile::WriteAtomically(file, qdl::EncodeProject(p), &error, false, &errorNumber)) {
        result.ok = false;
        result.message = kCannotSaveMessage;
        result.detail = error;
        result.errorNumber = errorNumber;
        result.reason = qfile::ReasonText(errorNumber);
    }
    return result;
}
