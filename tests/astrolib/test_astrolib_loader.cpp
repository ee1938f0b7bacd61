// Loading the astronomy library at start-up: by its full path, every entry point found at once,
// and any file the program cannot use treated like a missing required file.
#include <QFileInfo>
#include <QLibrary>

#include "AstroLibTestSupport.h"
#include "settings/RegistryValues.h"
#include "shell/AstroLibLoader.h"

namespace astrolibtest {
namespace {

const char* const kEntryPoints[] = {"RiseAndSet",         "GregToJul",         "JulToGreg",     "NowTimes",
                                    "CalcNextMoonPhases", "CalcMoonsFraction", "EarthDistance", "DateDifference",
                                    "FirstEquinox",       "AstroExtras",       "AstroExtras2"};

std::vector<void*> EntryPointers(const AstroLibEntryPoints& e) {
  return {reinterpret_cast<void*>(e.RiseAndSet),         reinterpret_cast<void*>(e.GregToJul),
          reinterpret_cast<void*>(e.JulToGreg),          reinterpret_cast<void*>(e.NowTimes),
          reinterpret_cast<void*>(e.CalcNextMoonPhases), reinterpret_cast<void*>(e.CalcMoonsFraction),
          reinterpret_cast<void*>(e.EarthDistance),      reinterpret_cast<void*>(e.DateDifference),
          reinterpret_cast<void*>(e.FirstEquinox),       reinterpret_cast<void*>(e.AstroExtras),
          reinterpret_cast<void*>(e.AstroExtras2)};
}

// The library with one exported name spoilt wherever its symbol tables spell it: the file still
// loads, but that entry point can no longer be found by name.
QByteArray WithoutEntryPoint(QByteArray library, const char* name) {
  const QByteArray needle = QByteArray(1, '\0') + name + QByteArray(1, '\0');
  int spoilt = 0;
  for (qsizetype at = library.indexOf(needle); at >= 0; at = library.indexOf(needle, at + needle.size())) {
    library[at + 1] = '_';
    ++spoilt;
  }
  EXPECT_GT(spoilt, 0) << name;
  return library;
}

using AstroLibLoader = AstroLibTest;

TEST_F(AstroLibLoader, LoadsByFullPathAndFindsEveryEntryPointUntilReleased) {
  InstallLibrary(BuiltLibrary());
  form->LoadAstroLib();

  ASSERT_TRUE(form->AstroLibLoaded());
  ASSERT_NE(form->AstroLibHandle, nullptr);
  EXPECT_TRUE(form->AstroLibHandle->isLoaded());
  EXPECT_TRUE(QFileInfo(form->AstroLibHandle->fileName()).isAbsolute());
  EXPECT_EQ(form->AstroLibHandle->fileName(), LibraryPath());
  for (void* p : EntryPointers(form->AstroLib())) EXPECT_NE(p, nullptr);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  // Every exit releases the library; no entry point is reachable after that.
  form->FreeAstroLib();
  EXPECT_FALSE(form->AstroLibLoaded());
  for (void* p : EntryPointers(form->AstroLib())) EXPECT_EQ(p, nullptr);
}

// The registry's "Path" may move the program folder, but never the code the program runs:
// the library loads from the running program's own folder, whatever folder "Path" names.
TEST_F(AstroLibLoader, LoadsFromTheProgramsOwnFolderNotFromTheFolderPathNames) {
  InstallLibrary(BuiltLibrary());  // in the folder "Path" names below
  const QString own = InProgramFolder(QStringLiteral("bin/") + ASTROLIB_FILE_NAME);
  WriteFile(own, BuiltLibrary());
  form->ProgramFile = InProgramFolder(QStringLiteral("bin/orlenda"));
  fakes.registry.WriteString(core::RegistryRoot::LocalMachine, QStringLiteral("Software\\Orlenda\\"),
                             QStringLiteral("Path"), ProgramFolder() + QStringLiteral("orlenda"));
  form->ProgramFolder = settings::ProgramFolderFromRegistry(fakes.registry, form->ProgramFile);
  ASSERT_EQ(form->ProgramFolder, ProgramFolder());

  form->LoadAstroLib();
  ASSERT_TRUE(form->AstroLibLoaded());
  EXPECT_EQ(form->AstroLibHandle->fileName(), own);

  // Without a library of its own the program does not take the other folder's.
  QFile::remove(own);
  form = NewForm();
  form->ProgramFile = InProgramFolder(QStringLiteral("bin/orlenda"));
  EXPECT_EQ(ExitCodeOf([&] { form->LoadAstroLib(); }), 1);
  EXPECT_FALSE(form->AstroLibLoaded());
}

TEST_F(AstroLibLoader, UnusableLibraryEndsStartUpLikeAMissingFile) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases = {
      {"missing", [] {}},
      {"not a library", [this] { InstallLibrary("MZ this is no shared library"); }},
      {"without RiseAndSet", [this] { InstallLibrary(WithoutEntryPoint(BuiltLibrary(), "RiseAndSet")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(LibraryPath());
    QFile::remove(InProgramFolder(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT")));
    fakes.dialogs.Clear();
    form = NewForm();
    c.prepare();

    EXPECT_EQ(ExitCodeOf([&] { form->LoadAstroLib(); }), 1);
    ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
    EXPECT_EQ(fakes.dialogs.Messages()[0].text, QStringLiteral("Orlenda file missing! \r\r") + LibraryPath() +
                                                    QStringLiteral("\r\rPlease re-install Orlenda."));
    EXPECT_TRUE(ReadFile(InProgramFolder(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT"))).contains(LibraryPath().toUtf8()));
    EXPECT_FALSE(form->AstroLibLoaded());
    EXPECT_EQ(form->AstroLib().RiseAndSet, nullptr);
  }
}

TEST_F(AstroLibLoader, EveryEntryPointIsRequired) {
  const QByteArray library = BuiltLibrary();
  for (const char* name : kEntryPoints) {
    SCOPED_TRACE(name);
    const QString path = InProgramFolder(QStringLiteral("without_%1/" ASTROLIB_FILE_NAME).arg(QLatin1String(name)));
    WriteFile(path, WithoutEntryPoint(library, name));
    AstroLibEntryPoints entries{};
    QString missing;
    EXPECT_EQ(shell::LoadAstroLibrary(path, entries, &missing), nullptr);
    EXPECT_EQ(missing, QLatin1String(name));
    for (void* p : EntryPointers(entries)) EXPECT_EQ(p, nullptr);
  }
}

}  // namespace
}  // namespace astrolibtest
