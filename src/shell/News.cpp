// The internet check at second 45: the news file, the euro rates, the clock synchronisation
// and, when the news file names a later newsletter, its text on the News page with the news
// icon's balloon. Downloads run while the window goes on; each lands in a temporary folder
// and replaces its file in the program folder only once it has been checked, so a failed or
// damaged download changes nothing.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "core/AtomicFile.h"
#include "core/DelphiFormat.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "news/EuroRates.h"
#include "news/NewsCheck.h"
#include "news/NewsRtf.h"
#include "platform/PlatformServices.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupRules.h"
#include "shell/ProgramIcon.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

const QString kNewsText = QStringLiteral("ruve2007.rtf");
const QString kRatesPage = QStringLiteral("EURO.WML");

// The server's address from the settings (the program's site when none is set) and `path`.
QString ServerUrl(const QString& server, QStringView path) {
  QString base = server.trimmed();
  if (base.isEmpty()) base = QStringView(settings::kProgramWebSite).toString();
  while (base.endsWith(u'/')) base.chop(1);
  return base + path.toString();
}

QByteArray ReadStaged(const QString& path) {
  QByteArray data;
  if (!core::ReadWholeFile(path, data, news::kMaxDownloadBytes)) return {};
  return data;
}

// The news icon: a folded newspaper with a red band, drawn like the program's icons.
QIcon NewsIcon() {
  QIcon icon;
  for (int size : {16, 22, 32, 48, 64}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(0, 0, 80), 2));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(6, 8, 52, 48), 4, 4);
    p.fillRect(QRectF(7, 9, 50, 12), QColor(200, 0, 0));
    p.setPen(QPen(QColor(60, 60, 60), 3));
    for (int y : {30, 38, 46}) p.drawLine(QPointF(13, y), QPointF(51, y));
    p.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// The keys of ruve2007.ini that the rates download writes.
constexpr std::array<QStringView, 4> kCurrencyKeys = {u"USDToEUR", u"GBPToEUR", u"JPYToEUR", u"Date"};

}  // namespace

// ---- The check ----

void ShellPart::InternetCheck(const shell::TTickWindow& window) {
  const std::optional<core::TDateTime> mark = shell::MinuteMarkIn(window, 45);
  if (!mark) return;
  ++NewsCheck.NewsCheckCount;
  const shell::TTickMoment at = shell::DecodeTickMoment(*mark);
  if (!news::InternetCheckDue(NewsCheck.NewsCheckCount, Startup.NewsCheckedThisRun, Settings.Lx2006.AtomicClockSync,
                              at.Hour, at.Minute)) {
    // The run's first check comes at the next mark. The network is looked at now, and what
    // its downloads load on their first request is loaded on a thread of its own, so that
    // the check does not hold up the window.
    if (NewsCheck.NewsCheckCount == 1 && !Startup.NewsCheckedThisRun && CheckableConnection())
      Services().http->PrepareDownloads();
    return;
  }
  // A check whose downloads are still under way is not started twice.
  if (NewsCheck.Busy) return;
  if (!CheckableConnection()) return;
  Startup.NewsCheckedThisRun = true;
  NewsCheck.Busy = true;
  NewsCheck.StoreFailed = false;
  NewsCheck.Staging = std::make_shared<QTemporaryDir>();
  DownloadUrlToFile(
      ServerUrl(Settings.Lx2006.NewsServer, u"/ruve2007.ini"), QString::fromUtf16(settings::kNewsFile),
      [this](const QString& staged) { return TakeNewsFile(staged); },
      [this](bool ok) {
        if (!ok) {
          // A file that could not be stored has been told as such: the internet is not to blame.
          if (Help526 && !NewsCheck.StoreFailed) Help526->setText(QString::fromUtf16(news::kFirewallText));
          EndInternetCheck();
          return;
        }
        if (!Startup.LastBackupText.isEmpty() && Help526)
          Help526->setText(news::LastBackupStatusText(Startup.LastBackupText));
        DownloadEuroRates([this] { NewsAfterRates(); });
      });
}

bool ShellPart::CheckableConnection() {
  QString connection;
  return ConnectionTypeText(connection) && (connection == u"Modem" || connection == u"LAN" || connection == u"Proxy");
}

bool ShellPart::ConnectionTypeText(QString& text) {
  text.clear();
  platform::Http* http = Services().http;
  if (!http) return false;
  switch (http->Connection()) {
    case platform::ConnectionState::Modem: text = QStringLiteral("Modem"); break;
    case platform::ConnectionState::Lan: text = QStringLiteral("LAN"); break;
    case platform::ConnectionState::Proxy: text = QStringLiteral("Proxy"); break;
    case platform::ConnectionState::ModemBusy: text = QStringLiteral("Modem Busy"); break;
    case platform::ConnectionState::Offline:
    case platform::ConnectionState::Unknown: return false;
  }
  return true;
}

void ShellPart::DownloadUrlToFile(const QString& url, const QString& stagedName,
                                  std::function<bool(const QString&)> take, std::function<void(bool)> done) {
  platform::Http* http = Services().http;
  const std::shared_ptr<QTemporaryDir> staging = NewsCheck.Staging;
  if (!http || !staging || !staging->isValid()) return done(false);
  const QString staged = staging->filePath(stagedName);
  // The window may be gone by the time the server answers.
  const QPointer<TForm1> alive(&Form());
  http->Download(QUrl(url), staged, news::kMaxDownloadBytes, news::kDownloadTimeoutMs,
                 [this, alive, staging, staged, take = std::move(take),
                  done = std::move(done)](const platform::DownloadResult& result) {
                   if (!alive) return;
                   RunGuarded([&] { done(result.ok && take(staged)); });
                 });
}

void ShellPart::EndInternetCheck() {
  NewsCheck.Busy = false;
  NewsCheck.Staging.reset();
}

bool ShellPart::PutDownloadedFile(const QString& name, const QByteArray& data) {
  QString error;
  if (core::WriteFileAtomically(core::JoinPath(ProgramFolder, name), data, &error, ProgramFolder)) return true;
  TellDownloadNotStored(name, error);
  return false;
}

void ShellPart::TellDownloadNotStored(const QString& name, const QString& error) {
  NewsCheck.StoreFailed = true;
  LogError(QStringLiteral("Download not stored"), name + QStringLiteral(": ") + error);
  // Told once a run for each file: the check comes back at the synchronisation hours.
  const QString key = QStringLiteral("download:") + name;
  if (saveFailuresShown_.contains(key)) return;
  saveFailuresShown_ << key;
  (void)ShowTickBox([&] {
    Services().dialogs.MessageDlg(QStringLiteral("Orlenda could not store the downloaded %1.\r\r%2\r\r"
                                                 "The file keeps what it held before.")
                                      .arg(name, error),
                                  platform::MsgType::Error, platform::mbOK);
  });
}

bool ShellPart::TakeNewsFile(const QString& staged) {
  const QString name = QString::fromUtf16(settings::kNewsFile);
  const auto refuse = [&](const QString& why) {
    LogError(QStringLiteral("Download refused"), name + QStringLiteral(": ") + why);
    return false;
  };
  const QByteArray data = ReadStaged(staged);
  if (!news::IsNewsFileText(data)) return refuse(QStringLiteral("it is no news file (no text, or no [News])"));
  // The rates in the file are the ones the rates download wrote last (those in use, where
  // the file lacks one): a news file never replaces them.
  core::ProfileFile incoming(staged, data);
  const core::ProfileFile current(core::JoinPath(ProgramFolder, settings::kNewsFile));
  const settings::TNewsFileSettings& inUse = Settings.News;
  for (size_t i = 0; i < kCurrencyKeys.size(); ++i) {
    const QStringView key = kCurrencyKeys[i];
    if (current.ValueExists(u"Currencies", key))
      (void)incoming.WriteString(u"Currencies", key, current.ReadString(u"Currencies", key, {}));
    else if (i < inUse.CurrencyRates.size())
      (void)incoming.WriteFloat(u"Currencies", key, inUse.CurrencyRates[i]);
    else
      (void)incoming.WriteString(u"Currencies", key, inUse.RatesDate);
  }
  // Taken only whole: one that falls short would cost the links and the rates at the next
  // start, so the old file stays and the download counts as failed.
  if (const QString problem = settings::NewsFileProblem(incoming); !problem.isEmpty()) return refuse(problem);
  return PutDownloadedFile(name, incoming.Contents());
}

// ---- The euro rates ----

void ShellPart::DownloadEuroRates(std::function<void()> then) {
  DownloadUrlToFile(
      ServerUrl(Settings.Lx2006.RatesServer, u"/euro.wml"), kRatesPage,
      [this](const QString& staged) { return TakeRatesPage(staged); }, [then = std::move(then)](bool) { then(); });
}

bool ShellPart::TakeRatesPage(const QString& staged) {
  QByteArray old;
  const QString rateFile = core::JoinPath(ProgramFolder, settings::kEuroRateFile);
  if (core::FileExists(rateFile) && !core::ReadWholeFile(rateFile, old, core::ProfileFile::kMaxFileBytes)) return false;
  const news::TEuroRateFile made = news::BuildEuroRateFile(staged, old);
  // A rate that is no plausible rate keeps the last one; the log keeps what the page said.
  for (const QString& refused : made.Refused) LogError(QStringLiteral("Exchange rate refused"), refused);
  // A page without a single rate (an error page, another page) is no rates page.
  if (made.FromPage == 0) return false;
  if (!PutDownloadedFile(kRatesPage, ReadStaged(staged)) ||
      !PutDownloadedFile(QString::fromUtf16(settings::kEuroRateFile), made.Text))
    return false;

  // USD, GBP and JPY in euros per unit; a currency without a rate keeps the one it has.
  TForm1& form = Form();
  std::array<double, settings::kCurrencyRateCount> rates = Settings.News.CurrencyRates;
  const std::array<QByteArrayView, settings::kCurrencyRateCount> codes = {"USD", "GBP", "JPY"};
  for (size_t i = 0; i < codes.size(); ++i)
    if (const std::optional<double> unitsPerEuro = news::EuroRateIn(made.Text, codes[i])) rates[i] = 1 / *unitsPerEuro;
  const core::TDateTime now = platform::ToDateTimeValue(Services().clock.Now());
  const QString date = core::FormatDateTime(u"dd/mm/yyyy", now);
  core::ProfileFile file(core::JoinPath(ProgramFolder, settings::kNewsFile));
  for (size_t i = 0; i < rates.size(); ++i) (void)file.WriteFloat(u"Currencies", kCurrencyKeys[i], rates[i]);
  (void)file.WriteString(u"Currencies", u"Date", date);
  QString error;
  if (!file.UpdateFile(&error, ProgramFolder)) TellDownloadNotStored(QString::fromUtf16(settings::kNewsFile), error);
  Settings.News.CurrencyRates = rates;
  Settings.News.RatesDate = date;
  std::copy(rates.begin(), rates.end(), form.Currency.CurrencyRates.begin());
  form.Currency.RatesDate = date;
  if (Help15) Help15->setText(news::RatesDownloadedText(now));
  return true;
}

// ---- The news ----

void ShellPart::NewsAfterRates() {
  const core::ProfileFile file(core::JoinPath(ProgramFolder, settings::kNewsFile));
  const news::TNewsDate latest{file.ReadInteger(u"News", u"Day: ", 0), file.ReadInteger(u"News", u"Month: ", 0),
                               file.ReadInteger(u"News", u"Year: ", 0)};
  const QString version = file.ReadString(u"Latest", u"Version", {});
  const QString build = file.ReadString(u"Latest", u"Build", {});
  Startup.NewsUpToDate = !shell::NewVersionAvailable(version, build);

  InternetCheckClockSync();

  core::ProfileFile seen(core::JoinPath(ProgramFolder, settings::kOldNewsFile));
  const news::TNewsDate last{seen.ReadInteger(u"Updates", u"Day: ", 0), seen.ReadInteger(u"Updates", u"Month: ", 0),
                             seen.ReadInteger(u"Updates", u"Year: ", 0)};
  if (!news::IsLaterNews(latest, last)) return EndInternetCheck();
  // Recorded first: news whose text cannot be fetched is not offered again.
  (void)seen.WriteInteger(u"Updates", u"Day: ", latest.Day);
  (void)seen.WriteInteger(u"Updates", u"Month: ", latest.Month);
  (void)seen.WriteInteger(u"Updates", u"Year: ", latest.Year);
  QString error;
  if (!seen.UpdateFile(&error, ProgramFolder)) TellDownloadNotStored(QString::fromUtf16(settings::kOldNewsFile), error);

  DownloadUrlToFile(
      ServerUrl(Settings.Lx2006.NewsServer, u"/ruve2007.rtf"), kNewsText,
      [this](const QString& staged) { return TakeNewsText(staged); },
      [this, latest, version, build](bool ok) {
        EndInternetCheck();
        if (!ok) return;
        ShowNewsText();
        if (!Settings.Lx2003.AutoDetectNews) return;
        if (shell::OsVersionCode() >= 5) {
          AddNewsIcon();
          ShowNewsBalloon(QString::number(latest.Day), QString::number(latest.Month), QString::number(latest.Year),
                          version, build);
        } else {
          PageControl1->SetActivePageIndex(kNewsPage);
          Details1Click();
        }
      });
}

bool ShellPart::TakeNewsText(const QString& staged) {
  const QByteArray data = ReadStaged(staged);
  const news::TRtfText text = news::ReadRtf(data);
  if (!text.IsRtf) return false;
  if (!PutDownloadedFile(kNewsText, data)) return false;
  NewsCheck.Text = text.Text;
  return true;
}

void ShellPart::ShowNewsText() {
  RichEdit1->setPlainText(NewsCheck.Text);
  RichEdit1->setGeometry(4, 159, 560, 247);
  RichEdit1->show();
  RichEditButton->show();
  RSSTabSheet->SetTabVisible(true);
}

// ---- The news icon and its balloon ----

void ShellPart::AddNewsIcon() {
  platform::Tray* tray = Services().tray;
  if (!tray || !tray->Available()) {
    Services().dialogs.MessageDlg(QString::fromUtf16(news::kNewsIconFailure), platform::MsgType::Error, platform::mbOK);
    return;
  }
  const QIcon icon = NewsIcon();
  Form().setWindowIcon(icon);
  Tray.News.Tip = QString::fromUtf16(news::kNewsIconTip);
  tray->Show(Tray.News.Id, icon, Tray.News.Tip);
  Tray.News.Added = true;
}

void ShellPart::ShowNewsBalloon(const QString& day, const QString& month, const QString& year, const QString& version,
                                const QString& build) {
  (void)build;  // the balloon names the version only
  platform::Tray* tray = Services().tray;
  if (!tray || !Tray.News.Added) return;
  const QString title =
      news::NewsBalloonTitle(Startup.NewsUpToDate, day.toInt(), month.toInt(), year.toInt(), version);
  tray->ShowBalloon(Tray.News.Id, title, news::NewsBalloonText(Startup.NewsUpToDate), platform::BalloonIcon::Information,
                    news::kBalloonTimeoutMs);
  NewsCheck.BalloonTimer->start(news::kBalloonTimeoutMs);
}

void ShellPart::RemoveNewsIcon() {
  NewsCheck.BalloonTimer->stop();
  if (!Tray.News.Added) return;
  if (platform::Tray* tray = Services().tray) tray->Hide(Tray.News.Id);
  Tray.News.Added = false;
  // The news told, the window wears the program's own icon again.
  Form().setWindowIcon(shell::ProgramIcon());
}

void ShellPart::WMNewsIcon(int event) {
  switch (event) {
    case kBalloonHide:
      Services().dialogs.MessageDlg(QStringLiteral("NIN_BALLOONHIDE"), platform::MsgType::Information, platform::mbOK);
      break;
    case kBalloonTimeout: RemoveNewsIcon(); break;
    case kBalloonUserClick: {
      RemoveNewsIcon();
      PageControl1->SetActivePageIndex(kNewsPage);
      Details1Click();
      break;
    }
    default: break;
  }
}
