#pragma once
// A main window whose core messages (theme load errors, refused pictures)
// reach the fake dialogs, and small theme and picture files made on the fly
// in a temporary folder.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/stream.h"
#include "editor/message_sink_qt.h"
#include "tests/editor/main_form_harness.h"
#include "tests/support/theme_archives.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {

using FileList = std::vector<Member>;

struct EditorFixture {
  MainFormHarness h;
  DialogsMessageSink messages{h.dialogs};
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }

  QString WriteFile(const QString& name, const std::string& bytes) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.fileName();
  }

  // A description of the given version holding `body` inside its root.
  static std::string Description(const std::string& body, const std::string& version = "4.7") {
    return "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"" + version + "\">\n" + body +
           "</Sony_Ericsson_theme>\n";
  }

  static std::string Archive(const FileList& files) { return ArchiveBytes(files); }

  QString WriteTheme(const QString& name, const FileList& files) const {
    return WriteFile(name, Archive(files));
  }

  // A PNG of one colour (0xAARRGGBB).
  static std::string Png(int width, int height, std::uint32_t pixel = 0xFF336699) {
    return PngBytes(width, height, pixel);
  }

  // The description entry of a theme file as written (the first .xml entry).
  static std::string SavedDescription(const QString& path) {
    TMemoryStream data;
    data.LoadFromFile(QFile::encodeName(path).toStdString());
    for (const Member& m : ArchiveMembers(std::string(data.Bytes().begin(), data.Bytes().end())))
      if (m.name.size() > 4 &&
          QString::fromStdString(m.name).endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        return m.data;
    return {};
  }

  // The texts of the messages and questions shown, in order.
  QStringList Texts() const {
    QStringList texts;
    for (const FakeDialogs::Shown& s : h.dialogs.shown)
      if (s.kind == FakeDialogs::Kind::Message || s.kind == FakeDialogs::Kind::Question) texts << s.text;
    return texts;
  }
};

// For a test class that opens a fresh window per test function: it derives
// from this next to QObject and drops f_ in cleanup().
struct FreshEditor {
  std::unique_ptr<EditorFixture> f_;

  TMainForm& Open() {
    f_ = std::make_unique<EditorFixture>();
    return f_->h.Open();
  }
  FakeDialogs& Dialogs() { return f_->h.dialogs; }
  std::string Description() { return XmlDocumentText(f_->h.form->Session().Theme().Document()); }
  // What a save would write: every entry's name and bytes, description included.
  std::vector<std::pair<std::string, std::string>> Archive() {
    TMemoryStream out;
    f_->h.form->Session().Theme().SaveToStream(out);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Member& m : ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end())))
      entries.emplace_back(m.name, m.data);
    return entries;
  }
};

}  // namespace velmora
