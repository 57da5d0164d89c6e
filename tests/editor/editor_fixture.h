#pragma once
// A main window whose core messages (theme load errors, refused pictures)
// reach the fake dialogs, and small theme and picture files made on the fly
// in a temporary folder.
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/message_sink_qt.h"
#include "render/png_codec.h"
#include "tests/editor/main_form_harness.h"
#include "theme/date_time.h"
#include "theme/stream.h"
#include "theme/tar_archive.h"
#include "theme/tar_writer.h"

namespace velmora {

using FileList = std::vector<std::pair<std::string, std::string>>;  // name, bytes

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

  static std::string Archive(const FileList& files) {
    TMemoryStream out;
    {
      TTarWriter writer(out);
      for (const auto& [name, bytes] : files) {
        TMemoryStream data(bytes.data(), bytes.size());
        writer.AddEntryFromStream(data, name, UnixToDateTime(0));
      }
      writer.WriteEndMarker();
    }
    return std::string(out.Bytes().begin(), out.Bytes().end());
  }

  QString WriteTheme(const QString& name, const FileList& files) const { return WriteFile(name, Archive(files)); }

  // A PNG of one colour (0xAARRGGBB).
  static std::string Png(int width, int height, std::uint32_t pixel = 0xFF336699) {
    Bitmap32 bitmap(width, height);
    bitmap.Fill(pixel);
    TMemoryStream out;
    SavePNGToStream(bitmap, out, false);
    return std::string(out.Bytes().begin(), out.Bytes().end());
  }

  // The description entry of a theme file as written (the first .xml entry).
  static std::string SavedDescription(const QString& path) {
    TMemoryStream data;
    data.LoadFromFile(QFile::encodeName(path).toStdString());
    TTarArchive tar(data);
    TTarDirRec rec;
    while (tar.ReadNextHeader(rec)) {
      TMemoryStream entry;
      tar.ReadEntryData(entry);
      const std::string& n = rec.EntryName;
      if (n.size() > 4 && QString::fromStdString(n).endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        return std::string(entry.Bytes().begin(), entry.Bytes().end());
    }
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

}  // namespace velmora
