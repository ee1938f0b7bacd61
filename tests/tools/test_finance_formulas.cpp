// The finance calculator's arithmetic without its window: the thirteen calculations against
// closed forms worked out elsewhere, their texts, bad inputs, the mortgage schedule, its file
// and its printout.
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <set>
#include <gtest/gtest.h>

#include "tools/FinanceFormulas.h"
#include "tools/Mortgage.h"
#include "tools/TextPrintout.h"

namespace {

using tools::CalculateFinance;
using tools::TFinanceOutcome;

QByteArray ReadData(const char* name) {
  QFile file(QString::fromUtf8(ORLENDA_TEST_DATA_DIR "/") + QString::fromUtf8(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

bool IsTermMode(int mode) { return mode == 4 || mode == 7 || mode == 10 || mode == 13; }

// Every calculation against finance_reference.txt, which generate_finance_reference.py wrote
// from the textbook closed forms in 50-digit decimals, zero rates included.
TEST(FinanceFormulas, MatchTheClosedFormsOfEveryMode) {
  QTextStream in(ReadData("finance_reference.txt"));
  int cases = 0;
  std::set<int> modes;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList f = line.split(u' ');
    ASSERT_EQ(f.size(), 6) << line.toStdString();
    const int mode = f[0].toInt();
    const std::array<double, 4> inputs = {f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()};
    const double expected = f[5].toDouble();
    const double value = tools::FinanceValue(mode, inputs);
    if (IsTermMode(mode))
      EXPECT_EQ(value, expected) << line.toStdString();
    else
      EXPECT_NEAR(value, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << line.toStdString();
    modes.insert(mode);
    ++cases;
  }
  EXPECT_EQ(modes.size(), 13u);
  EXPECT_GE(cases, 50);
}

TEST(FinanceFormulas, ResultTexts) {
  struct Case {
    int mode;
    std::array<QString, 4> inputs;
    QString result;
    QString message;
  } const cases[] = {
      {1, {"1000", "5", "12", "12"}, "1,051.16", ""},
      {2, {"1051.16", "5", "12", "12"}, "1,000.00", ""},
      {3, {"1000", "1051.16", "12", "12"}, "4.999819", ""},
      {4, {"1000", "2000", "6", "12"}, "       139", ""},
      {5, {"10000", "6", "12", "12"}, "860.66", ""},
      {5, {"1200", "0", "12", "12"}, "100.00", ""},  // no interest: the loan in equal parts
      {6, {"1043.30", "4.75", "300", "12"}, "182,997.41", ""},
      {7, {"1000", "100", "12", "12"}, "        11", ""},
      {7, {"1000", "10", "12", "12"}, "Error!", "Your loan payments are too small to achieve amortization"},
      {7, {"5000", "200", "0", "12"}, "        25", ""},
      {7, {"1000", "0", "12", "12"}, "Error!", "Your loan payments are too small to achieve amortization"},
      {10, {"100", "1250", "0", "12"}, "        13", ""},
      {12, {"3600", "0", "36", "12"}, "100.00", ""},
      {13, {"10000", "30", "5", "365"}, "342", ""},  // 365 withdrawals a year count as 365
      {13, {"1000", "4", "12", "12"}, "Error!", "Your withdrawals are not large enough to deplete the annuity"},
      // An investment that never changes has a term only when it is already there.
      {4, {"1000", "1000", "0", "12"}, "         0", ""},
      {4, {"1000", "2000", "0", "12"}, "Error!", ""},
      {3, {"0", "1000", "12", "12"}, "Error!", ""},  // nothing grows from nothing
      {13, {"1000", "0", "0", "12"}, "Error!", "Your withdrawals are not large enough to deplete the annuity"},
      // Blanks around a number are allowed, as the runtime's conversion allows them.
      {1, {" 1000 ", "5", "12", "12"}, "1,051.16", ""},
  };
  for (const auto& c : cases) {
    const TFinanceOutcome outcome = CalculateFinance(c.mode, c.inputs);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.inputs[0].toStdString() << " "
                                    << c.inputs[1].toStdString());
    EXPECT_TRUE(outcome.Calculated);
    EXPECT_EQ(outcome.Result, c.result);
    EXPECT_EQ(outcome.Message, c.message);
  }
  // The loan payment's totals use the payment before rounding: 12 x 860.66 would be 10,327.92.
  EXPECT_EQ(CalculateFinance(5, {"10000", "6", "12", "12"}).Totals,
            QStringLiteral("Total Amount Payable: 10,327.97, Interest Charged: 327.97"));
  EXPECT_TRUE(CalculateFinance(6, {"860.66", "6", "12", "12"}).Totals.isEmpty());
}

// Each input of each mode with a text that is not a number (or not a whole number where one
// is read), and periods of 0 or below, is refused with the mode's message; real inputs of 0 or
// below give a number or "Error!", never the runtime's texts for infinities.
TEST(FinanceFormulas, BadInputsGiveTheMessageOrError) {
  const std::array<QString, 4> good[] = {
      {"1000", "5", "12", "12"},  {"1051.16", "5", "12", "12"}, {"1000", "1051.16", "12", "12"},
      {"1000", "2000", "6", "12"}, {"10000", "6", "12", "12"},  {"860.66", "6", "12", "12"},
      {"1000", "100", "12", "12"}, {"100", "5", "120", "12"},   {"10000", "5", "120", "12"},
      {"100", "10000", "5", "12"}, {"500", "5", "120", "12"},   {"100000", "5", "120", "12"},
      {"100000", "1000", "5", "12"}};
  for (int mode = 1; mode <= tools::kFinanceModeCount; ++mode) {
    const auto kinds = tools::FinanceInputKinds(mode);
    ASSERT_TRUE(CalculateFinance(mode, good[mode - 1]).Calculated) << mode;
    for (size_t k = 0; k < 4; ++k) {
      QStringList refused = {"abc", "1e999", "", " ", "-"};
      QStringList computed;
      if (kinds[k] == tools::TInputKind::Whole)
        refused << "0" << "-5" << "12.5" << "99999999999";
      else
        computed << "0" << "-5" << "-1e300" << "1e300";
      for (const QString& text : refused) {
        auto inputs = good[mode - 1];
        inputs[k] = text;
        const TFinanceOutcome outcome = CalculateFinance(mode, inputs);
        EXPECT_FALSE(outcome.Calculated) << mode << " input " << k + 1 << " " << text.toStdString();
        EXPECT_EQ(outcome.Message, QStringLiteral("Data entries incomplete!"));
      }
      for (const QString& text : computed) {
        auto inputs = good[mode - 1];
        inputs[k] = text;
        const TFinanceOutcome outcome = CalculateFinance(mode, inputs);
        EXPECT_TRUE(outcome.Calculated);
        EXPECT_FALSE(outcome.Result.isEmpty());
        EXPECT_FALSE(outcome.Result.contains(QStringLiteral("INF")) || outcome.Result.contains(QStringLiteral("NAN")))
            << mode << " input " << k + 1 << " " << text.toStdString() << " -> " << outcome.Result.toStdString();
      }
    }
  }
}

TEST(FinanceFormulas, AHugeAnnuityTermDoesNotHoldTheWindowUp) {
  const TFinanceOutcome outcome = CalculateFinance(8, {"100", "0.000001", "2000000000", "12"});
  EXPECT_TRUE(outcome.Calculated);
  EXPECT_FALSE(outcome.Result.isEmpty());
}

TEST(MortgageEntries, AreCheckedInOrder) {
  using tools::TMortgageEntry;
  struct Case {
    const char *amount, *rate, *term;
    TMortgageEntry status;
  } const cases[] = {
      {"1000", "12", "12", TMortgageEntry::Accepted},
      {"1000", "99.99", "12", TMortgageEntry::Accepted},
      {"1000", "0", "1200", TMortgageEntry::Accepted},
      {"", "12", "12", TMortgageEntry::InvalidPrincipal},
      {"0", "", "", TMortgageEntry::InvalidPrincipal},
      {"-5", "12", "12", TMortgageEntry::InvalidPrincipal},
      {"abc", "12", "12", TMortgageEntry::InvalidPrincipal},
      {"1e999", "12", "12", TMortgageEntry::InvalidPrincipal},
      {"1.7e308", "12", "12", TMortgageEntry::InvalidPrincipal},  // its payment is no number
      {"1000", "100", "12", TMortgageEntry::InvalidRate},
      {"1000", "-0.5", "12", TMortgageEntry::InvalidRate},
      {"1000", "", "0", TMortgageEntry::InvalidRate},
      {"1000", "1e999", "12", TMortgageEntry::InvalidRate},
      {"1000", "12", "", TMortgageEntry::InvalidTerm},
      {"1000", "12", "0", TMortgageEntry::InvalidTerm},
      {"1000", "12", "-5", TMortgageEntry::InvalidTerm},
      {"1000", "12", "12.5", TMortgageEntry::InvalidTerm},
      {"1000", "12", "1201", TMortgageEntry::InvalidTerm},
  };
  for (const Case& c : cases) {
    const tools::TMortgageCheck check = tools::CheckMortgageEntries(QString::fromUtf8(c.amount),
                                                                    QString::fromUtf8(c.rate), QString::fromUtf8(c.term));
    EXPECT_EQ(check.Status, c.status) << c.amount << " " << c.rate << " " << c.term;
  }
  EXPECT_EQ(tools::CheckMortgageEntries(u"1000.5", u"99.99", u"1200").Inputs.Term, 1200);
  EXPECT_EQ(tools::MortgageRefusalText(TMortgageEntry::InvalidRate), QStringLiteral("Invalid Interest Rate"));
}

TEST(MortgageSchedule, OneThousandAtTwelvePercentForAYear) {
  const tools::TMortgageSchedule s = tools::MakeMortgageSchedule({1000, 12, 12});
  EXPECT_EQ(s.RegularPayment, 88.85);
  ASSERT_EQ(s.Rows.size(), 12u);
  EXPECT_NEAR(s.LastPayment, 88.84, 1e-9);
  EXPECT_NEAR(s.TotalPaid, 11 * 88.85 + 88.84, 1e-9);
  EXPECT_NEAR(s.TotalPaid - 1000, 66.19, 1e-9);
  EXPECT_EQ(tools::MortgageFileBytes(tools::MortgageFileLines(s)), ReadData("mortgage_1000_12_12.txt"));
}

// The sums every schedule keeps: the capital repaid is what was borrowed, the balance ends at
// 0, each interest is the balance before it times the monthly rate rounded to the cent, and
// every payment but the last is the regular one.
TEST(MortgageSchedule, KeepsItsSums) {
  const tools::TMortgageInputs cases[] = {
      {1000, 12, 12}, {250000, 4.35, 300}, {1000, 0, 3}, {1000.005, 6, 24}, {500, 99.99, 1200}, {1, 5, 1200}, {0.01, 0, 7}};
  for (const tools::TMortgageInputs& in : cases) {
    SCOPED_TRACE(testing::Message() << in.Principal << " at " << in.Rate << " for " << in.Term);
    const tools::TMortgageSchedule s = tools::MakeMortgageSchedule(in);
    ASSERT_FALSE(s.Rows.empty());
    EXPECT_LE(static_cast<int>(s.Rows.size()), in.Term);
    EXPECT_EQ(s.Rows.back().Balance, 0.0);
    EXPECT_NEAR(s.Rows.back().CapitalToDate, in.Principal, 1e-6);
    double balance = in.Principal;
    double capital = 0;
    for (const tools::TMortgageRow& row : s.Rows) {
      EXPECT_EQ(row.Interest, tools::RoundToCents(balance * in.Rate / 1200)) << row.Number;
      if (&row != &s.Rows.back()) {
        EXPECT_NEAR(row.Interest + row.Capital, s.RegularPayment, 1e-9) << row.Number;
      }
      capital += row.Capital;
      balance = row.Balance;
      EXPECT_GE(row.Balance, 0.0);
    }
    EXPECT_NEAR(capital, in.Principal, 1e-6);
  }
  // Without interest the capital goes in equal parts and the last part takes the cent left.
  const tools::TMortgageSchedule even = tools::MakeMortgageSchedule({1000, 0, 3});
  EXPECT_EQ(even.RegularPayment, 333.33);
  EXPECT_NEAR(even.LastPayment, 333.34, 1e-9);
  EXPECT_EQ(tools::RoundToCents(0.125), 0.12);
  EXPECT_EQ(tools::RoundToCents(0.135), 0.14);
}

TEST(MortgagePrintout, BreaksThePageAfterEvery56thLine) {
  const QStringList lines = tools::MortgageFileLines(tools::MakeMortgageSchedule({20000, 7.5, 120}));
  ASSERT_EQ(lines.size(), 135);  // 10 of the head, 120 rows, 5 of the foot
  const QString text = tools::MortgagePrintText(lines);
  EXPECT_TRUE(text.startsWith(QStringLiteral("\n\n\n\n\r\r\n          ") + lines[0] + QStringLiteral("\r\n")));
  EXPECT_EQ(text.count(u'\f'), 2);
  // The form feeds follow the schedule's lines 56 and 112: rows 46 and 102.
  const QString newPage = QStringLiteral("\r\n\f\n\n\n\n\r");
  EXPECT_TRUE(text.contains(lines[55] + newPage + QStringLiteral("          ") + lines[56]));
  EXPECT_TRUE(text.contains(lines[111] + newPage + QStringLiteral("          ") + lines[112]));

  const std::vector<QStringList> pages = tools::TextDevicePages(text, 66);
  ASSERT_EQ(pages.size(), 3u);
  // Five empty lines, the head, the column headings instead of the schedule's title.
  EXPECT_EQ(pages[0][5], QStringLiteral("          ") + lines[0]);
  EXPECT_EQ(pages[0][13], QStringLiteral("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--"));
  EXPECT_EQ(pages[0][14], QStringLiteral("           Number   Balance     This Time   To Date   This Time    To Date"));
  EXPECT_EQ(pages[0][15], QStringLiteral("          ") + lines[9]);
  EXPECT_EQ(pages[0].back(), QStringLiteral("          ") + lines[55]);
  // Later pages start after four empty lines.
  EXPECT_EQ(pages[1][4], QStringLiteral("          ") + lines[56]);
  EXPECT_EQ(pages[1].size(), 4 + 56);
  EXPECT_EQ(pages[2].back(), QStringLiteral("          ") + lines.back());
}

TEST(TextDevice, FollowsItsControlCharacters) {
  // A carriage return writes over the line; a full page goes on to the next.
  auto pages = tools::TextDevicePages(u"abcdef\rXY\r\nline 2\n\nline 4", 3);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (QStringList{"XYcdef", "line 2"}));
  EXPECT_EQ(pages[1], (QStringList{"      line 4"}));
  // A form feed at the very end leaves no empty sheet; one inside the text starts a page.
  pages = tools::TextDevicePages(u"one\r\n\ftwo\r\n\f\n\n\n\n\r", 56);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], (QStringList{"two"}));
  EXPECT_EQ(tools::TextDevicePages(u"", 56).size(), 1u);
}

}  // namespace
