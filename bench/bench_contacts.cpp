// The Contacts tab with a full book: a filter refresh (read the file, fill the list, show the
// first contact) and an addition (sort, write the file, read it back, show the new contact).
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "OffscreenMain.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "organiser/Contacts.h"
#include "shell/TForm1.h"

namespace {

// `count` contacts with every field filled, surnames out of order, every third one business.
QByteArray BookFile(int count) {
  std::vector<organiser::TContactRec> records(std::size_t(count) + 1);
  for (int i = 1; i <= count; ++i) {
    organiser::TContactRec& c = records[std::size_t(i)];
    for (auto field : organiser::TContactRec::kFields) c.*field = QStringLiteral("Field %1 of contact").arg(i);
    c.Surname = QStringLiteral("Surname%1").arg((i * 37) % 151, 3, 10, QChar(u'0'));
    c.Notes = QStringLiteral("First line\nSecond line");
    c.Kind = i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0");
  }
  QByteArray bytes;
  for (const QString& line : organiser::ContactFileLines(records, count))
    bytes += core::EncodeCp1252(core::OneLineText(line)) + "\r\n";
  return bytes;
}

struct ContactsWindow {
  explicit ContactsWindow(int count) : form(platform.services) {
    form.ProgramFolder = platform.temp.path();
    QDir(form.ProgramFolder).mkpath(QStringLiteral("Data"));
    book = BookFile(count);
    Reset();
  }
  void Reset() {
    QFile file(platform.temp.filePath(QStringLiteral("Data/CONTACTS.TXT")));
    if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size()) std::abort();
    file.close();
    form.Settings.Lx2003.ContactFilter = organiser::cfAll;
    form.OpenContacts();
  }
  BenchPlatform platform;
  TForm1 form;
  QByteArray book;
};

void BM_ContactsFilterRefresh(benchmark::State& state) {
  ContactsWindow window(organiser::kMaxContacts);
  bool personal = false;
  for (auto _ : state) {
    personal = !personal;
    if (personal)
      window.form.PersonalButClick();
    else
      window.form.AllButClick();
  }
}
BENCHMARK(BM_ContactsFilterRefresh)->Unit(benchmark::kMillisecond);

void BM_ContactsAddition(benchmark::State& state) {
  ContactsWindow window(organiser::kMaxContacts - 1);
  TForm1& form = window.form;
  for (auto _ : state) {
    form.NewContactBut->click();
    form.SurnameEdit->setText(QStringLiteral("Surname075b"));
    form.ChristianNameEdit->setText(QStringLiteral("Added"));
    form.PersonalRad1->setChecked(true);
    form.NewContactBut->click();
    state.PauseTiming();
    window.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContactsAddition)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
