#include "editor/theme_session.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <QFile>
#include <QUndoStack>

#include "base/file_identity.h"
#include "editor/session_changes.h"
#include "shell/recovery_keeper.h"
#include "shell/recovery_store.h"
#include "shell/theme_lock.h"
#include "theme/element_catalogue.h"
#include "theme/element_pictures.h"
#include "theme/theme_document.h"
#include "theme/theme_file_list.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// Writes of a recovery copy gather in this much before they reach the disk.
constexpr std::size_t kCopyBufferBytes = std::size_t{1} << 20;

// The picture controls' own background colour, RGB(235,241,252).
constexpr std::uint32_t kPictureBackground = ColorToPixel(0xFCF1EB);

QString Decoded(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The process-wide element values, kept while another theme is tried.
struct ElementValues {
  std::array<TColor, kColorElementCount> colors{};
  std::array<std::string, kImageElementCount> images;

  static ElementValues Take() {
    ElementValues values;
    for (int i = 0; i < kColorElementCount; ++i)
      values.colors[static_cast<std::size_t>(i)] = GetElementColor(i);
    for (int i = 0; i < kImageElementCount; ++i)
      values.images[static_cast<std::size_t>(i)] = GetImageFileName(i);
    return values;
  }
  void Put() const {
    for (int i = 0; i < kColorElementCount; ++i) SetElementColor(i, colors[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kImageElementCount; ++i) SetImageFileName(i, images[static_cast<std::size_t>(i)]);
  }
};

void Clear(BackgroundPicture& background) {
  background.picture.Fill(kPictureBackground);  // keeps its size
  background.fileName.clear();
  background.present = false;
}

// Where a theme being tried puts its pictures until it is taken.
class ArrivingPictures final : public BackgroundSink {
 public:
  explicit ArrivingPictures(std::function<void(int)> arrived) : arrived_(std::move(arrived)) {}
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override {
    if (index != 0 && index != 1) return;
    BackgroundPicture& slot = pictures[static_cast<std::size_t>(index)];
    slot.picture.Assign(image);
    slot.fileName = info;
    slot.present = true;
    arrived_(index);
  }
  void ClearBackgroundImage(int index) override {
    if (index == 0 || index == 1) Clear(pictures[static_cast<std::size_t>(index)]);
  }
  std::array<BackgroundPicture, 2> pictures;

 private:
  std::function<void(int)> arrived_;
};

}  // namespace

ThemeSession::ThemeSession(const QString& stateFolder, QObject* parent)
    : QObject(parent),
      theme_(std::make_unique<TTheme>()),
      undo_(new QUndoStack(this)),
      loadedPictures_(std::make_unique<TLoadedPictures>()) {
  undo_->setObjectName(QStringLiteral("UndoStack"));
  theme_->SetBackgroundSink(this);
  lock_ = std::make_unique<ThemeLock>(stateFolder);
  RecoveryKeeper::Document document;
  document.save = [this](TStream& stream) { theme_->SaveCopyToStream(stream); };
  document.themePath = [this] { return FilePath(); };
  document.fileState = [this] { return theme_->FileState(); };
  document.detach = [this]() -> RecoveryKeeper::Writer {
    // A theme read whole is written at once; one whose data are still in its
    // file would hold the window for as long as copying them takes.
    if (!theme_->Files().ReadsOnDemand()) return nullptr;
    std::shared_ptr<TThemeFileList> files = theme_->CopyFilesForSaving();
    return [files](TStream& stream) {
      auto* file = dynamic_cast<TFileStream*>(&stream);
      if (file) file->SetWriteBuffer(kCopyBufferBytes);
      try {
        files->SaveToStream(stream);
        if (file && !file->FlushWrites()) throw StreamError("Stream write error");
      } catch (const StreamError& e) {
        // A full disk is named as such.
        if (!file || std::string_view(e.what()) != "Stream write error") throw;
        const int error = file->LastError() != 0 ? file->LastError() : EIO;
        throw StreamError("Cannot write file \"" + file->Path() + "\". " + std::strerror(error));
      }
      // A theme file written to meanwhile may have given a mix of old and new.
      files->CheckSourcesUnchanged();
    };
  };
  recovery_ = std::make_unique<RecoveryKeeper>(stateFolder, std::move(document));
  recovery_->OnFailure([this](const QString& reason) { emit recoveryTrouble(reason); });
  connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean)
      Settle();
    else
      recovery_->Changed();
    emit modifiedChanged(!clean);
  });
  // Undo and redo change the document while it stays modified.
  connect(undo_, &QUndoStack::indexChanged, this, [this] {
    if (Modified()) recovery_->Changed();
  });
  ResetThemeDocument(*theme_);
}

ThemeSession::~ThemeSession() {
  // The steps refer to this session; they go before it does, without
  // reporting a clean state to views being taken apart.
  undo_->blockSignals(true);
  delete undo_;
  undo_ = nullptr;
  theme_->SetBackgroundSink(nullptr);
  recovery_.reset();  // a session ended normally leaves no copy behind
}

bool ThemeSession::Modified() const { return !undo_->isClean(); }

void ThemeSession::SetModified(bool modified) {
  if (modified)
    undo_->resetClean();
  else
    undo_->setClean();
}

QString ThemeSession::FilePath() const { return Decoded(theme_->GetFileName()); }

QString ThemeSession::BaseName() const {
  if (!theme_->HasFile()) return {};
  return QString::fromStdString(TTheme::ThemeBaseName(theme_->GetFileName()));
}

// --- the document as a whole ---------------------------------------------------

void ThemeSession::New() {
  ClearHistory();
  fileStateUnknown_ = false;
  ResetThemeDocument(*theme_);
  *loadedPictures_ = TLoadedPictures(*theme_);
  Settle();
  emit documentReplaced();
  emit fileNameChanged();
}

bool ThemeSession::Load(const std::string& path) {
  // The element state is process-wide: the open theme's values come back
  // if the new one is refused.
  const ElementValues kept = ElementValues::Take();
  auto fresh = std::make_unique<TTheme>();
  ArrivingPictures arriving([this](int index) { emit backgroundArrived(index); });
  fresh->SetBackgroundSink(&arriving);
  bool loaded = false;
  try {
    loaded = LoadThemeDocument(*fresh, path);
  } catch (...) {
    kept.Put();
    throw;
  }
  fresh->SetBackgroundSink(nullptr);
  if (!loaded) {
    kept.Put();
    return false;
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    pictures_[i].picture.Assign(arriving.pictures[i].picture);
    pictures_[i].fileName = arriving.pictures[i].fileName;
    pictures_[i].present = arriving.pictures[i].present;
  }
  TakeTheme(std::move(fresh));
  return true;
}

bool ThemeSession::Restore(std::unique_ptr<RecoveryCopy>& copy) {
  if (!Load(QFile::encodeName(copy->CopyPath()).toStdString())) return false;
  theme_->SetFileName(QFile::encodeName(copy->ThemePath()).toStdString());
  // The file as it stood when the edits began: Save asks before replacing
  // one that another program changed since. A copy that does not say (an
  // older version's) cannot tell, so any file there counts as changed.
  const std::optional<FileIdentity> state = copy->FileState();
  if (state && state->Known())
    theme_->SetFileState(*state);
  else
    fileStateUnknown_ = true;
  // The restored edits are unsaved changes of this session now: the copy is
  // its own, and no step leads back to an unmodified state.
  recovery_->Adopt(std::move(copy));
  undo_->resetClean();
  Settle();
  emit fileNameChanged();
  return true;
}

void ThemeSession::TakeTheme(std::unique_ptr<TTheme> theme) {
  // The steps belong to the theme that goes.
  ClearHistory();
  fileStateUnknown_ = false;
  theme_->SetBackgroundSink(nullptr);
  theme_ = std::move(theme);
  theme_->SetBackgroundSink(this);
  *loadedPictures_ = TLoadedPictures(*theme_);
  Settle();
  emit documentReplaced();
  emit fileNameChanged();
  emit backgroundChanged(0);
  emit backgroundChanged(1);
}

void ThemeSession::ClearHistory() {
  undo_->clear();
  // An empty history keeps a state marked modified; a fresh document is not.
  undo_->setClean();
}

bool ThemeSession::FileChangedOnDisk() const {
  if (!theme_->HasFile()) return false;
  if (fileStateUnknown_) return FileIdentity::OfPath(theme_->GetFileName()).Known();
  return theme_->FileChangedOnDisk();
}

void ThemeSession::Save(bool replaceChanged) {
  const std::string path = theme_->GetFileName();
  FileIdentity expected = theme_->FileState();
  if (replaceChanged || !expected.Known()) expected = FileIdentity::OfPath(path);
  theme_->SaveToFile(path, &expected);
  fileStateUnknown_ = false;
  undo_->setClean();
  Settle();
}

void ThemeSession::SaveAs(const std::string& path) {
  theme_->SaveToFile(path);
  fileStateUnknown_ = false;
  undo_->setClean();
  Settle();
  emit fileNameChanged();
}

void ThemeSession::Settle() {
  if (Modified()) return;
  recovery_->Clean();
  lock_->Hold(FilePath());
}

bool ThemeSession::HeldElsewhere(const QString& path) const { return lock_->HeldElsewhere(path); }

// --- changes -------------------------------------------------------------------

void ThemeSession::SetColor(int index, TColor color) {
  if (ElementName(index).empty() || GetElementColor(index) == color) return;
  undo_->push(new ColorChange(*this, index, color));
}

void ThemeSession::ApplyScheme(const std::array<TColor, 21>& colors, const QString& text) {
  bool changed = false;
  for (int i = 0; i < kColorElementCount; ++i)
    changed |= GetElementColor(i) != colors[static_cast<std::size_t>(i)];
  if (!changed) return;
  // One step: a single Undo takes every colour back.
  undo_->beginMacro(text);
  for (int i = 0; i < kColorElementCount; ++i) SetColor(i, colors[static_cast<std::size_t>(i)]);
  undo_->endMacro();
}

bool ThemeSession::ImportBackground(int imageIndex, const std::string& path) {
  return PushBackgroundChange(
      imageIndex, BackgroundStepText(imageIndex, true), [&](BackgroundPicture& after) {
        if (!theme_->ImportBackgroundFile(imageIndex, path, after.fileName, after.picture)) return false;
        after.present = true;
        emit backgroundArrived(imageIndex);
        return true;
      });
}

bool ThemeSession::ImportFittedBackground(int imageIndex, const std::string& path, std::string& note,
                                          const std::optional<PictureArea>& area) {
  return PushBackgroundChange(
      imageIndex, BackgroundStepText(imageIndex, true, true), [&](BackgroundPicture& after) {
        // Transparency is flattened onto the background colour the user sees now.
        if (!theme_->ImportFittedBackgroundFile(imageIndex, path, GetElementColor(0), after.fileName,
                                                after.picture, note, area))
          return false;
        after.present = true;
        emit backgroundArrived(imageIndex);
        return true;
      });
}

void ThemeSession::RemoveBackground(int imageIndex) {
  PushBackgroundChange(imageIndex, BackgroundStepText(imageIndex, false), [&](BackgroundPicture& after) {
    theme_->RemoveBackground(imageIndex, true);
    Clear(after);
    return true;
  });
}

bool ThemeSession::PushBackgroundChange(int imageIndex, const QString& text,
                                        const std::function<bool(BackgroundPicture&)>& change) {
  changeFailure_ = nullptr;
  changeRefused_ = false;
  // redo() makes the change; one that is refused or throws marks itself
  // obsolete and the stack drops it.
  undo_->push(new BackgroundChange(*this, imageIndex, text, change));
  if (changeFailure_) std::rethrow_exception(std::exchange(changeFailure_, nullptr));
  return !changeRefused_;
}

void ThemeSession::SetOtherColor(ElementRef ref, TColor color) {
  const std::optional<OtherElement> element = FindOtherElement(*theme_, ref);
  if (!element) return;
  PushOtherChange(ChangeElementColor(*theme_, ref, color),
                  OtherElementStepText(OtherStep::Color, QString::fromStdString(element->displayName)));
}

bool ThemeSession::ImportOtherPicture(ElementRef ref, const std::string& path) {
  const std::optional<OtherElement> element = FindOtherElement(*theme_, ref);
  if (!element) return false;
  return PushOtherChange(
      ImportElementPictureFile(*theme_, ref, path),
      OtherElementStepText(OtherStep::Import, QString::fromStdString(element->displayName)));
}

bool ThemeSession::ImportFittedOtherPicture(ElementRef ref, const std::string& path, std::string& note,
                                            const std::optional<PictureArea>& area) {
  note.clear();
  const std::optional<OtherElement> element = FindOtherElement(*theme_, ref);
  if (!element) return false;
  // Transparency is flattened onto the background colour the user sees now.
  return PushOtherChange(
      ImportFittedElementPictureFile(*theme_, ref, path, GetElementColor(0), note, area),
      OtherElementStepText(OtherStep::ImportFitted, QString::fromStdString(element->displayName)));
}

bool ThemeSession::RevertOtherPicture(ElementRef ref) {
  const std::optional<OtherElement> element = FindOtherElement(*theme_, ref);
  if (!element) return false;
  return PushOtherChange(
      RevertElementPicture(*theme_, *loadedPictures_, ref),
      OtherElementStepText(OtherStep::Revert, QString::fromStdString(element->displayName)));
}

bool ThemeSession::CanRevertOtherPicture(ElementRef ref) const {
  return loadedPictures_->Has(ref) && !loadedPictures_->IsAsLoaded(*theme_, ref);
}

bool ThemeSession::PushOtherChange(std::optional<TElementChange> change, const QString& text) {
  if (!change) return false;
  // The core has made the change: the step's first redo only tells the views.
  if (change->Changed()) undo_->push(new OtherElementChange(*this, std::move(*change), text));
  return true;
}

void ThemeSession::OtherElementApplied(ElementRef ref) {
  emit otherElementChanged(ref.place, static_cast<int>(ref.part));
}

void ThemeSession::ApplyColor(int index, TColor color) {
  SetElementColor(index, color);
  theme_->WriteColor(index);
  emit colorChanged(index);
}

void ThemeSession::ApplyBackground(int imageIndex, const BackgroundPicture& background) {
  BackgroundPicture& held = pictures_[Slot(imageIndex)];
  held.picture.Assign(background.picture);
  held.fileName = background.fileName;
  held.present = background.present;
  emit backgroundChanged(imageIndex);
}

// --- the theme's pictures --------------------------------------------------------

void ThemeSession::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  if (index != 0 && index != 1) return;
  ApplyBackground(index, BackgroundPicture{Bitmap32(image), info, true});
  emit backgroundArrived(index);
}

void ThemeSession::ClearBackgroundImage(int index) {
  if (index != 0 && index != 1) return;
  Clear(pictures_[Slot(index)]);
  emit backgroundChanged(index);
}

}  // namespace velmora
