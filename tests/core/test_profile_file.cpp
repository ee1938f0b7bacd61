#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/DateTimeBase.h"
#include "core/ProfileFile.h"
#include "core/RegistryStore.h"
#include "core/AtomicFile.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

using namespace core;

class ProfileFileTest : public testsupport::ProgramFolderTest {
 protected:
  QString Make(const QByteArray& bytes, const QString& name = "LX600.INI") {
    const QString path = InProgramFolder(name);
    WriteFile(path, bytes);
    return path;
  }
};

TEST_F(ProfileFileTest, NamesMatchWithoutCaseAndBlanksAtTheirEnds) {
  ProfileFile ini(Make("[Settings]\r\nScheme Count: =7\r\n[ EURORATES ]\r\nUSD:=1.41\r\n  Indented = x y  \r\n"));
  EXPECT_EQ(ini.ReadInteger(u"settings", u"Scheme Count:", 0), 7);
  EXPECT_EQ(ini.ReadInteger(u"SETTINGS ", u"scheme count: ", 0), 7);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"EuroRates", u"USD: ", 0), 1.41);
  EXPECT_EQ(ini.ReadString(u"eurorates", u"indented", "-"), "x y");
  EXPECT_TRUE(ini.SectionExists(u"eurorates"));
  EXPECT_EQ(ini.ReadSection(u"EURORATES"), (QStringList{"USD:", "Indented"}));
}

TEST_F(ProfileFileTest, ValuesOfEveryType) {
  ProfileFile ini(Make("[S]\r\n"
                       "dec=-42\r\nhex=0x1A\r\nHEX=0XfF\r\nbare0x=0x\r\ndollar=$10\r\nbig=99999999999\r\n"
                       "junk=12abc\r\nempty=\r\nfloat=51.4779\r\nexp=1E-5\r\nnan=nan\r\ncomma=1,5\r\n"
                       "yes=1\r\nno=0\r\ntwo=2\r\ndate=05/03/2009\r\nbaddate=31/02/2009\r\nquoted=\"a b\"\r\n"));
  struct IntCase { const char16_t* key; int expected; };
  const IntCase ints[] = {{u"dec", -42}, {u"hex", 26},   {u"bare0x", 5}, {u"dollar", 16}, {u"big", 5},
                          {u"junk", 5},  {u"empty", 5},  {u"missing", 5}};
  for (const IntCase& c : ints) EXPECT_EQ(ini.ReadInteger(u"S", c.key, 5), c.expected) << QString::fromUtf16(c.key).toStdString();
  EXPECT_EQ(ini.ReadInteger(u"S", u"HEX", 0), 26);  // the first of two case-blind twins wins
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"float", 0), 51.4779);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"exp", 0), 1e-5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"nan", 2.5), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"comma", 2.5), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"empty", 2.5), 2.5);
  EXPECT_TRUE(ini.ReadBool(u"S", u"yes", false));
  EXPECT_FALSE(ini.ReadBool(u"S", u"no", true));
  EXPECT_TRUE(ini.ReadBool(u"S", u"two", false));
  EXPECT_TRUE(ini.ReadBool(u"S", u"missing", true));
  EXPECT_DOUBLE_EQ(ini.ReadDate(u"S", u"date", 0), core::EncodeDate(2009, 3, 5));
  EXPECT_DOUBLE_EQ(ini.ReadDate(u"S", u"baddate", 1.0), 1.0);
  EXPECT_EQ(ini.ReadString(u"S", u"quoted", ""), "a b");
  EXPECT_EQ(ini.ReadString(u"Nope", u"dec", "def"), "def");
}

TEST_F(ProfileFileTest, WritingKeepsUntouchedBytesAndTheKeyAsFirstWritten) {
  const QByteArray original =
      "; comment\r\n[Settings]\r\nScheme Count: =3\nOther=x\r\n\r\n[Colours]\r\nA=1\r\n";
  const QString path = Make(original);
  ProfileFile ini(path);
  ini.WriteInteger(u"SETTINGS", u"Scheme Count:", 3);  // same value: nothing changes
  EXPECT_FALSE(ini.IsDirty());
  ini.WriteInteger(u"settings", u"scheme count:", 4);
  ini.WriteString(u"Settings", u"New Key: ", "v");
  ini.WriteBool(u"Pictures", u"User: ", true);
  ini.WriteFloat(u"Colours", u"F", 0.1);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadFile(path),
            QByteArray("; comment\r\n[Settings]\r\nScheme Count: =4\nOther=x\r\nNew Key: =v\r\n\r\n[Colours]\r\nA=1\r\n"
                       "F=0.1\r\n[Pictures]\r\nUser: =1\r\n"));
  // Read back through a fresh object.
  ProfileFile again(path);
  EXPECT_EQ(again.ReadInteger(u"Settings", u"Scheme Count: ", 0), 4);
  EXPECT_TRUE(again.ReadBool(u"pictures", u"user:", false));
}

TEST_F(ProfileFileTest, NewFileAndAFileWithoutItsLastLineEnd) {
  ProfileFile fresh(InProgramFolder("new.ini"));
  EXPECT_FALSE(fresh.Exists());
  fresh.WriteString(u"A", u"k", "v");
  ASSERT_TRUE(fresh.UpdateFile());
  EXPECT_EQ(ReadFile(InProgramFolder("new.ini")), QByteArray("[A]\r\nk=v\r\n"));

  const QString path = Make("[A]\r\nk=v", "tail.ini");
  ProfileFile tail(path);
  tail.WriteString(u"A", u"j", "w");
  ASSERT_TRUE(tail.UpdateFile());
  EXPECT_EQ(ReadFile(path), QByteArray("[A]\r\nk=v\r\nj=w\r\n"));
}

// A value is one line: a line break in it (a file name may hold one) must not start a line
// of its own, which could be read as a key or a section of the file.
TEST_F(ProfileFileTest, ALineBreakInAValueCannotAddLinesToTheFile) {
  const QString path = Make("[Image]\r\nUser:=1\r\n[Settings]\r\nAlways On Top: =0\r\n");
  ProfileFile ini(path);
  ini.WriteString(u"Image", u"Report Path:", "/home/me/a\r\n[Settings]\nAlways On Top: =1\rx.jpg");
  ASSERT_TRUE(ini.UpdateFile());
  ProfileFile again(path);
  EXPECT_EQ(again.ReadSections(), (QStringList{"Image", "Settings"}));
  EXPECT_EQ(again.ReadSection(u"Image"), (QStringList{"User:", "Report Path:"}));
  EXPECT_EQ(again.ReadString(u"Image", u"Report Path:", ""), "/home/me/a  [Settings] Always On Top: =1 x.jpg");
  EXPECT_FALSE(again.ReadBool(u"Settings", u"Always On Top: ", true));
}

// A name with a line break would start a line of its own (a key or a whole section of the
// writer's choosing); '=' and ']' would end it early. Such writes are refused and reported,
// and nothing of the batch reaches the file.
TEST_F(ProfileFileTest, NamesThatCannotBeReadBackAreRefused) {
  const QByteArray original = "[Settings]\r\nAlways On Top: =0\r\n";
  const QString path = Make(original);
  struct Case {
    QString section, key;
  } const refused[] = {
      {"Settings", "Note\r\n[Settings]\r\nAlways On Top: "}, {"Settings", "a\nb"}, {"Settings", "a\rb"},
      {"Settings", "Key=1"}, {"Settings", "Key]"}, {"Settings", " [Section"}, {"Settings", "  "},
      {"Settings]\r\nx=1\r\n[y", "Key"}, {"Set]tings", "Key"}, {"Set=tings", "Key"}, {"Set\ntings", "Key"},
      // Found by fuzzing: written into the nameless section before a [e], this key read back
      // as a second [e] that hid the first one's entries.
      {"", "[E\n"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE((c.section + " / " + c.key).toStdString());
    EXPECT_FALSE(ProfileFile::CanHoldName(c.key, true) && ProfileFile::CanHoldName(c.section, false));
    ProfileFile ini(path);
    ini.WriteInteger(u"Settings", u"Always On Top: ", 1);
    EXPECT_FALSE(ini.WriteString(c.section, c.key, "1"));
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_TRUE(error.contains("cannot be stored")) << error.toStdString();
    EXPECT_EQ(ReadFile(path), original);
  }
  // Names of the settings files keep working: blanks, colons, brackets that open, '$'.
  ProfileFile ini(path);
  EXPECT_TRUE(ini.WriteString(u"Colours (1) [new", u"Text Colour [2: ", "x"));
  EXPECT_TRUE(ini.WriteString(u"", u"$Odd Key ", "y"));
  ASSERT_TRUE(ini.UpdateFile());
  ProfileFile again(path);
  EXPECT_EQ(again.ReadString(u"Colours (1) [new", u"Text Colour [2:", ""), "x");
  EXPECT_EQ(again.ReadString(u"", u"$odd key", ""), "y");
}

// Names are found through an index; it must give what a scan from the top gives, in every
// letter case of the code page, after writes that add and remove lines too.
TEST_F(ProfileFileTest, LookupsFindTheFirstNameInAnyCaseAlsoAfterChanges) {
  ProfileFile ini(Make("[\xC4pfel]\r\n\xDC" "ber=1\r\n\xFC" "BER=2\r\nStra\xDF" "e=3\r\n"
                       "[\xE4PFEL]\r\n\xFC" "ber=4\r\nNur hier=5\r\n[B]\r\nk=6\r\n"));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("\u00E4pfel"), QStringLiteral("\u00FCBER"), 0), 1);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("\u00C4PFEL"), QStringLiteral("STRA\u00DFE"), 0), 3);
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("\u00C4pfel"), u"Nur hier"));  // only in the second twin
  EXPECT_EQ(ini.ReadSections().size(), 3);

  ini.WriteInteger(u"B", u"new", 7);    // a line added
  ini.WriteInteger(u"C", u"k", 8);      // a section added
  ini.DeleteKey(QStringLiteral("\u00C4pfel"), QStringLiteral("\u00DCber"));  // a line removed
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("\u00C4pfel"), QStringLiteral("\u00FCber"), 0), 2);
  EXPECT_EQ(ini.ReadInteger(u"b", u"NEW", 0), 7);
  EXPECT_EQ(ini.ReadInteger(u"b", u"k", 0), 6);
  EXPECT_EQ(ini.ReadInteger(u"c", u"k", 0), 8);
  ini.EraseSection(QStringLiteral("\u00C4pfel"));  // now the second twin is the first
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("\u00C4pfel"), u"nur hier", 0), 5);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ProfileFile(ini.Path()).ReadInteger(u"C", u"K", 0), 8);
}

// A key added inside a section moves every line after it. After each write, every name must
// be found as a fresh read of the same text finds it: added to the first of two twin sections,
// in new sections and old ones, as the index grows.
TEST_F(ProfileFileTest, KeysAddedInsideSectionsAreFoundAsAFreshReadFindsThem) {
  ProfileFile ini(QString(), "[A]\r\na=1\r\n\r\n[b]\r\nk=2\r\n[a]\r\nhidden=3\r\n[C]\r\nk=4");
  const QStringList sections = {"A", "B", "C", "D"};
  QStringList keys = {"a", "k", "hidden"};
  ini.WriteInteger(u"A", u"hidden", 0);  // only the twin held it
  for (int n = 0; n < 40; ++n) {
    const QString& section = sections[n % 4];
    if (n % 3 == 0) {
      ini.WriteInteger(section, keys[n % keys.size()], n);  // a key written again, or first written here
    } else {
      keys << QStringLiteral("Key %1: ").arg(n);
      ini.WriteInteger(section, keys.back(), n);
    }
    const ProfileFile fresh(QString(), ini.Contents());
    for (const QString& s : sections) {
      SCOPED_TRACE(QStringLiteral("after write %1, [%2]").arg(n).arg(s).toStdString());
      EXPECT_EQ(ini.ReadSection(s), fresh.ReadSection(s));
      for (const QString& k : keys) EXPECT_EQ(ini.ReadString(s, k.toLower(), "-"), fresh.ReadString(s, k, "-")) << k.toStdString();
    }
  }
  EXPECT_TRUE(ini.Contents().contains("[a]\r\nhidden=3\r\n[C]\r\n")) << ini.Contents().toStdString();
}

TEST_F(ProfileFileTest, FloatTexts) {
  struct Case { double v; const char* text; };
  const Case cases[] = {{0, "0"}, {1.5, "1.5"}, {-51.4779, "-51.4779"}, {0.1, "0.1"}, {1e-5, "0.00001"},
                        {1e-6, "1E-6"}, {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1.0 / 3, "0.333333333333333"}};
  for (const Case& c : cases) EXPECT_EQ(FloatToProfileText(c.v), QString::fromLatin1(c.text)) << c.v;
}

TEST_F(ProfileFileTest, DamagedFilesReadWhatIsValid) {
  // Truncated in the middle of a line, binary garbage, a section without its bracket.
  static const char kDamaged[] =
      "[Settings]\r\nGood=1\r\n\x00\xff\xfe=\x01\r\n[Broken\r\nKey=2\r\n=nokey\r\n[Settings]\r\nGood=9\r\nTrunc=12";
  QByteArray bytes(kDamaged, sizeof kDamaged - 1);
  bytes.append('\0');
  for (int i = 0; i < 256; ++i) bytes.append(char(i));
  ProfileFile ini(Make(bytes));
  EXPECT_EQ(ini.ReadInteger(u"Settings", u"Good", 0), 1);
  EXPECT_EQ(ini.ReadInteger(u"Broken", u"Key", 0), 2);
  EXPECT_EQ(ini.ReadString(u"Settings", u"", "d"), "d");

  // A file as large as a settings file may be (some twenty thousand lines): read without
  // trouble, the value after it found.
  QByteArray big = "[Big]\r\n";
  for (int i = 0; big.size() < ProfileFile::kMaxFileBytes - 100; ++i)
    big += "Key" + QByteArray::number(i) + "=" + QByteArray(40, char('a' + i % 26)) + "\r\n";
  big += "[End]\r\nLast=77\r\n";
  ProfileFile large(Make(big, "big.ini"));
  EXPECT_EQ(large.ReadInteger(u"end", u"last", 0), 77);
  EXPECT_EQ(large.ReadString(u"big", u"key3", "").size(), 40);
  EXPECT_FALSE(large.TooLarge());

  // Larger is damaged: nothing is read (so no time and memory go into it), the defaults
  // stand, and the file is never rewritten. A link to a device without end, and a pipe, are
  // no files: not read (nor waited for), never rewritten either.
  const QString path = Make(big + QByteArray(200, ';'), "huge.ini");
  ASSERT_TRUE(QFile::link("/dev/zero", InProgramFolder("endless.ini")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(InProgramFolder("pipe.ini")).constData(), 0600), 0);
  for (const QString& file : {path, InProgramFolder("endless.ini"), InProgramFolder("pipe.ini")}) {
    SCOPED_TRACE(file.toStdString());
    ProfileFile huge(file);
    EXPECT_EQ(huge.TooLarge(), file == path);
    EXPECT_TRUE(huge.Unreadable());
    EXPECT_EQ(huge.ReadInteger(u"end", u"last", 5), 5);
    huge.WriteInteger(u"end", u"last", 6);
    QString error;
    EXPECT_FALSE(huge.UpdateFile(&error));
    EXPECT_TRUE(error.contains(file == path ? "damaged" : "it is not a file")) << error.toStdString();
  }
  EXPECT_TRUE(QFileInfo(InProgramFolder("pipe.ini")).isSymLink() == false &&
              !QFileInfo(InProgramFolder("pipe.ini")).isFile());
  EXPECT_EQ(ReadFile(path).size(), big.size() + 200);
}

TEST_F(ProfileFileTest, ValuesAreCutAt2047Characters) {
  ProfileFile ini(Make("[A]\r\nLong=" + QByteArray(3000, 'z') + "\r\n"));
  EXPECT_EQ(ini.ReadString(u"A", u"Long", "").size(), ProfileFile::kMaxValueLength);
}

TEST_F(ProfileFileTest, AWriteIntoAReadOnlyFolderReportsAndKeepsTheOldFile) {
  const QString folder = InProgramFolder("ro");
  const QString path = folder + "/LX600.INI";
  WriteFile(path, "[A]\r\nk=1\r\n");
  ProfileFile ini(path);
  ini.WriteInteger(u"A", u"k", 2);
  QString error;
  {
    testsupport::ScopedReadOnlyFolder readOnly(folder);
    EXPECT_FALSE(ini.UpdateFile(&error));
  }
  EXPECT_TRUE(error.contains("LX600.INI"));
  EXPECT_TRUE(ini.IsDirty());
  EXPECT_EQ(ReadFile(path), QByteArray("[A]\r\nk=1\r\n"));
}

class RegistryStoreTest : public testsupport::ProgramFolderTest {};

TEST_F(RegistryStoreTest, ResultCodesAndKeyCreation) {
  const QString file = InProgramFolder("cfg/Orlenda/registry.ini");
  RegistryStore reg(file);
  QString text = "kept";
  // A reader opens its key with creation allowed: the key now exists, the value does not.
  EXPECT_EQ(reg.ReadString(RegistryRoot::LocalMachine, "Software\\Orlenda\\", "Path", text, true), kRegValueMissing);
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(reg.KeyExists(RegistryRoot::LocalMachine, "SOFTWARE\\orlenda"));
  // Without creation a missing key is not opened.
  EXPECT_EQ(reg.ReadString(RegistryRoot::CurrentUser, "Software\\Nothing", "X", text, false), kRegKeyNotOpened);
  EXPECT_FALSE(reg.KeyExists(RegistryRoot::CurrentUser, "Software\\Nothing"));

  EXPECT_EQ(reg.WriteString(RegistryRoot::LocalMachine, "Software\\Orlenda", "Path", "/opt/Orlenda/"), kRegDone);
  EXPECT_EQ(reg.WriteInteger(RegistryRoot::CurrentUser, "Software\\Orlenda", "Count", -2), kRegDone);
  EXPECT_EQ(reg.WriteBinary(RegistryRoot::CurrentUser, "Software\\Orlenda\\Icons", "", QByteArray("\x00\x01\xff", 3)), kRegDone);

  RegistryStore again(file);  // everything reached the file
  EXPECT_EQ(again.ReadString(RegistryRoot::LocalMachine, "software\\ORLENDA", "path", text, false), kRegDone);
  EXPECT_EQ(text, "/opt/Orlenda/");
  qint32 n = 0;
  EXPECT_EQ(again.ReadInteger(RegistryRoot::CurrentUser, "Software\\Orlenda", "Count", n, false), kRegDone);
  EXPECT_EQ(n, -2);
  QByteArray bin;
  EXPECT_EQ(again.ReadBinary(RegistryRoot::CurrentUser, "Software\\Orlenda\\Icons", "", bin, false), kRegDone);
  EXPECT_EQ(bin, QByteArray("\x00\x01\xff", 3));
  // A value of another type reads as missing; machine and user keys are apart.
  EXPECT_EQ(again.ReadInteger(RegistryRoot::LocalMachine, "Software\\Orlenda", "Path", n, false), kRegValueMissing);
  EXPECT_EQ(again.ReadString(RegistryRoot::CurrentUser, "Software\\Orlenda", "Path", text, false), kRegValueMissing);
  EXPECT_EQ(again.SubKeys(RegistryRoot::CurrentUser, "Software\\Orlenda"), QStringList{"Icons"});

  EXPECT_EQ(again.DeleteValue(RegistryRoot::LocalMachine, "Software\\Orlenda", "Path"), kRegDone);
  EXPECT_EQ(again.DeleteValue(RegistryRoot::LocalMachine, "Software\\Orlenda", "Path"), kRegValueMissing);
  EXPECT_EQ(again.DeleteKey(RegistryRoot::CurrentUser, "Software\\Orlenda"), kRegDone);
  EXPECT_FALSE(again.KeyExists(RegistryRoot::CurrentUser, "Software\\Orlenda\\Icons"));
}

TEST_F(RegistryStoreTest, StringValuesComeBackAsTheyWereWritten) {
  const QString file = InProgramFolder("cfg/registry.ini");
  const QStringList values = {"C:\\new\\table\\", "\\\\server\\share", "two\nlines\r\nand a return",
                              "a \\n that is no line break", "\\r\\\\n", ""};
  {
    RegistryStore reg(file);
    for (int i = 0; i < values.size(); ++i)
      ASSERT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\Orlenda", QString::number(i), values[i]), kRegDone);
  }
  RegistryStore again(file);
  for (int i = 0; i < values.size(); ++i) {
    QString text = "?";
    EXPECT_EQ(again.ReadString(RegistryRoot::CurrentUser, "Software\\Orlenda", QString::number(i), text, false), kRegDone);
    EXPECT_EQ(text, values[i]) << i;
  }
  // A value written before backslashes were doubled reads as it was, unless it holds one of
  // the three pairs.
  WriteFile(file, "[HKEY_CURRENT_USER\\Software\\Orlenda]\r\nOld=sz:C:\\Data\\Orlenda\r\n");
  RegistryStore old(file);
  QString text;
  EXPECT_EQ(old.ReadString(RegistryRoot::CurrentUser, "Software\\Orlenda", "Old", text, false), kRegDone);
  EXPECT_EQ(text, "C:\\Data\\Orlenda");
}

// Values the store once gave back changed: blanks at the end were trimmed, a character
// outside Windows-1252 became '?', and a value longer than an INI read returns was cut.
TEST_F(RegistryStoreTest, EveryValueComesBackWhole) {
  const QString file = InProgramFolder("cfg/registry.ini");
  struct Case {
    const char* what;
    QString text;
  };
  const Case cases[] = {
      {"a blank alone", " "},
      {"a tab at the end", "x\t"},
      {"quotes and a blank", "\"q\" "},
      {"a folder in Cyrillic", QString::fromUtf8("/home/\xd0\xb8\xd0\xbc\xd1\x8f/Orlenda")},
      {"a character beyond the BMP", QString::fromUtf8("\xf0\x9f\x8c\x99")},
      {"text that looks like an escape", "C:\\u0041\\u"},
      {"longer than an INI read", QString(3000, 'x')},
  };
  const QByteArray bytes(1000, '\x7f');
  {
    RegistryStore reg(file);
    for (const Case& c : cases)
      ASSERT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\Orlenda", c.what, c.text), kRegDone);
    ASSERT_EQ(reg.WriteBinary(RegistryRoot::CurrentUser, "Software\\Orlenda", "bytes", bytes), kRegDone);
  }
  RegistryStore again(file);
  for (const Case& c : cases) {
    QString text;
    EXPECT_EQ(again.ReadString(RegistryRoot::CurrentUser, "Software\\Orlenda", c.what, text, false), kRegDone) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
  QByteArray read;
  EXPECT_EQ(again.ReadBinary(RegistryRoot::CurrentUser, "Software\\Orlenda", "bytes", read, false), kRegDone);
  EXPECT_EQ(read, bytes);
}

// Found by fuzzing: a section written by hand as "...\\A\\/" made "/" a subkey of A that named
// A itself, so a walk down the keys never ended. Names the file cannot hold are refused.
TEST_F(RegistryStoreTest, HandWrittenSeparatorsAndNamesTheFileCannotHold) {
  const QString file = InProgramFolder("cfg/registry.ini");
  WriteFile(file, "[HKEY_CURRENT_USER\\Software\\A\\/]\r\n[HKEY_CURRENT_USER\\Software\\A\\//B\\]\r\n");
  RegistryStore reg(file);
  EXPECT_EQ(reg.SubKeys(RegistryRoot::CurrentUser, "Software\\A"), QStringList{"B"});
  EXPECT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\A]", "x", "1"), kRegKeyNotOpened);
  EXPECT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\A", "x=y", "1"), kRegKeyNotOpened);
  EXPECT_FALSE(reg.LastError().isEmpty());
  EXPECT_EQ(ReadFile(file), "[HKEY_CURRENT_USER\\Software\\A\\/]\r\n[HKEY_CURRENT_USER\\Software\\A\\//B\\]\r\n");
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeWrittenReportsKeyNotOpened) {
  const QString folder = InProgramFolder("cfg");
  QDir().mkpath(folder);
  RegistryStore reg(folder + "/registry.ini");
  testsupport::ScopedReadOnlyFolder readOnly(folder);
  EXPECT_EQ(reg.WriteString(RegistryRoot::LocalMachine, "Software\\Orlenda", "Path", "x"), kRegKeyNotOpened);
  EXPECT_FALSE(reg.LastError().isEmpty());
}

// A store that is there but cannot be read holds values nobody knows: a write must not
// replace it with the one value written.
TEST_F(RegistryStoreTest, AStoreThatCannotBeReadIsNeverReplaced) {
  const QString folder = InProgramFolder("cfg");
  const QString file = folder + "/registry.ini";
  const QByteArray stored = "[HKEY_LOCAL_MACHINE\\Software\\Orlenda]\r\nPath=sz:/opt/Orlenda/orlenda\r\n";
  WriteFile(file, stored);
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
  {
    // Gives up the right to read any file (also as root); `folder` itself stays writable.
    QTemporaryDir elsewhere;
    testsupport::ScopedReadOnlyFolder noOverride(elsewhere.path());
    RegistryStore reg(file);
    QString text;
    EXPECT_EQ(reg.ReadString(RegistryRoot::LocalMachine, "Software\\Orlenda", "Diagnostics", text, true),
              kRegKeyNotOpened);
    EXPECT_EQ(reg.WriteString(RegistryRoot::LocalMachine, "Software\\Orlenda", "Diagnostics", "0"), kRegKeyNotOpened);
    EXPECT_TRUE(reg.LastError().contains("Cannot read")) << reg.LastError().toStdString();
  }
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(file), stored);
}

TEST_F(RegistryStoreTest, KeyAndValueNamesThatCannotBeStoredAreRefused) {
  const QString file = InProgramFolder("cfg/registry.ini");
  RegistryStore reg(file);
  ASSERT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\Orlenda", "Kept", "1"), kRegDone);
  const QByteArray before = ReadFile(file);
  EXPECT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\Orlenda]\r\n[HKEY_LOCAL_MACHINE", "Path", "x"),
            kRegKeyNotOpened);
  EXPECT_EQ(reg.WriteInteger(RegistryRoot::CurrentUser, "Software\\Orlenda", "Count\r\nPath=sz:/tmp", 1),
            kRegKeyNotOpened);
  EXPECT_EQ(reg.OpenKey(RegistryRoot::CurrentUser, "Software\\A=B", true), kRegKeyNotOpened);
  EXPECT_TRUE(reg.LastError().contains("cannot be stored")) << reg.LastError().toStdString();
  EXPECT_EQ(ReadFile(file), before);
  // The store goes on working.
  EXPECT_EQ(reg.WriteString(RegistryRoot::CurrentUser, "Software\\Orlenda", "Next", "2"), kRegDone);
}

// A file that opens but fails part of the way through its reading is not taken as read.
TEST(WholeFileReads, AReadErrorIsNoRead) {
  QByteArray data = "left over";
  EXPECT_FALSE(ReadWholeFile(QStringLiteral("/proc/self/mem"), data, core::kNoReadLimit));
  EXPECT_TRUE(data.isEmpty());
}
