/*
 * Checks the three mortgage entries, works out the monthly repayments and lays them out as text.
 * Inputs accepted by CheckMortgageEntries go to MakeMortgageSchedule, whose result
 * MortgageFileLines turns into lines; MortgageFileBytes and MortgagePrintText then encode such
 * lines for a file or a printer. The print text counts on the order of the heading lines, so those
 * two functions have to change together.
 */
#include "tools/Mortgage.h"

#include <algorithm>
#include <cmath>

#include "core/DelphiFormat.h"
#include "tools/FinanceFormulas.h"

namespace tools {

namespace {

// Below a millionth of a cent a balance is the rounding noise of the sums, not money owed: it
// counts as paid off, so the schedule never grows a last row of 0.00.
constexpr double kPaidOff = 1e-8;

// One blank and 63 signs make 64 characters, the width of a schedule row at its normal column
// widths.
const QString kDoubleRule = QStringLiteral(" ") + QString(63, u'=');
const QString kSingleRule = QStringLiteral(" ") + QString(63, u'-');

}  // namespace

// Entries are tested in the order amount, rate, term, and the first bad one sets the status. A
// rate of 0 is accepted, 100 is not.
TMortgageCheck CheckMortgageEntries(QStringView amount, QStringView rate, QStringView term) {
  TMortgageCheck check;
  const std::optional<double> principal = ReadFinanceReal(amount);
  if (!principal || !(*principal > 0)) {
    check.Status = TMortgageEntry::InvalidPrincipal;
    return check;
  }
  const std::optional<double> annualRate = ReadFinanceReal(rate);
  if (!annualRate || *annualRate < 0 || *annualRate >= 100) {
    check.Status = TMortgageEntry::InvalidRate;
    return check;
  }
  const std::optional<int> months = ReadFinanceWhole(term);
  if (!months || *months <= 0 || *months > kLongestMortgageTerm) {
    check.Status = TMortgageEntry::InvalidTerm;
    return check;
  }
  // Filled before the last test, so a refused amount can come with inputs set; callers must go by
  // Status.
  check.Inputs = {*principal, *annualRate, *months};
  // An amount so large that its payment is no longer a number cannot be scheduled.
  if (!std::isfinite(RoundToCents(LoanPaymentValue(*principal, *annualRate, *months, 12))))
    check.Status = TMortgageEntry::InvalidPrincipal;
  return check;
}

QString MortgageRefusalText(TMortgageEntry status) {
  switch (status) {
    case TMortgageEntry::InvalidPrincipal: return QStringLiteral("Invalid Principal Value");
    case TMortgageEntry::InvalidRate: return QStringLiteral("Invalid Interest Rate");
    case TMortgageEntry::InvalidTerm: return QStringLiteral("Invalid Term of Loan");
    case TMortgageEntry::Accepted: break;
  }
  return {};
}

double RoundToCents(double value) { return std::nearbyint(value * 100) / 100; }

// Interest and the regular payment are rounded to cents, as real payments are, and the last row
// takes up the difference. For 1200 at 12 percent over 12 months the payment is 106.62; the first
// row has 12.00 interest and 94.62 capital, leaving 1105.38.
TMortgageSchedule MakeMortgageSchedule(const TMortgageInputs& inputs) {
  TMortgageSchedule schedule;
  schedule.Inputs = inputs;
  const int payments = inputs.Term;
  double pay = RoundToCents(LoanPaymentValue(inputs.Principal, inputs.Rate, payments, 12));
  schedule.RegularPayment = pay;
  // Still in percent, hence the division by 100 in the loop.
  const double monthlyRate = inputs.Rate / 12;
  double balance = inputs.Principal;
  double interestToDate = 0;
  double capitalToDate = 0;
  schedule.Rows.reserve(static_cast<size_t>(std::max(payments, 0)));
  for (int k = 1; k <= payments; ++k) {
    const double interest = RoundToCents(balance * monthlyRate / 100);
    // The last planned payment clears whatever the rounding has left, so the loan ends within its
    // term.
    if (k == payments) pay = balance + interest;
    double capital = pay - interest;
    balance -= capital;
    // A payment larger than the debt leaves a negative balance, and adding it cuts payment and
    // capital back. With 50 owed, 0.50 interest and a payment of 106.62, the balance falls to
    // -56.12 and the payment becomes 50.50. This must come before the totals are added up.
    if (balance < kPaidOff) {
      pay += balance;
      capital += balance;
      balance = 0;
    }
    schedule.TotalPaid += pay;
    interestToDate += interest;
    capitalToDate += capital;
    schedule.Rows.push_back({k, balance, interest, interestToDate, capital, capitalToDate});
    schedule.LastPayment = pay;
    // The balance was set to exactly 0 above, so the comparison is reliable. Rows can be fewer
    // than the term: 1.00 at no interest over 60 months pays 0.02 a month and ends after 50.
    if (balance == 0) break;
  }
  return schedule;
}

QStringList MortgageFileLines(const TMortgageSchedule& schedule) {
  using core::Format;
  const TMortgageInputs& in = schedule.Inputs;
  QStringList lines;
  // Ten heading lines come before the first row, and the ninth is the schedule's title.
  lines << QStringLiteral("             MORTGAGE - Analysis of Loan Repayments") << kDoubleRule
        << QStringLiteral(" Amount Borrowed               = ") + Format(u"%-10.2f", {in.Principal})
        << QStringLiteral(" Annual Interest Rate (%)      = ") + Format(u"%-2.6f", {in.Rate})
        << QStringLiteral(" Term of Loan (Months)         = ") + Format(u"%-5d", {in.Term})
        << QStringLiteral(" Number of Payments Per Month  = ") + Format(u"%-1d", {1})
        << QStringLiteral(" Regular Payment Per Period    = ") + Format(u"%-10.2f", {schedule.RegularPayment})
        << kDoubleRule << QStringLiteral("                       Repayment Schedule                       ")
        << kSingleRule;
  for (const TMortgageRow& row : schedule.Rows)
    lines << Format(u"%5d %13.2f %10.2f %10.2f %10.2f %11.2f", {row.Number, row.Balance, row.Interest,
                                                                row.InterestToDate, row.Capital, row.CapitalToDate});
  lines << kDoubleRule << QString() << QStringLiteral(" Last payment      = ") + Format(u"%11.2f", {schedule.LastPayment})
        << QStringLiteral(" Total payments    = ") + Format(u"%11.2f", {schedule.TotalPaid})
        << QStringLiteral(" Cost of borrowing = ") + Format(u"%11.2f", {schedule.TotalPaid - in.Principal});
  return lines;
}

QByteArray MortgageFileBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
  return bytes;
}

QString MortgagePrintText(const QStringList& lines) {
  constexpr int kLinesPerPage = 56;
  const QString indent(10, u' ');
  const QString pageTop = QStringLiteral("\n\n\n\n\r");
  QString text = pageTop + QStringLiteral("\r\n");
  for (int number = 1; number <= lines.size(); ++number) {
    // The ninth line, the title in the list from MortgageFileLines, is replaced by two lines of
    // column headings, but counts as one.
    if (number == 9) {
      text += QStringLiteral("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--\r\n"
                             "           Number   Balance     This Time   To Date   This Time    To Date\r\n");
    } else {
      text += indent + lines[number - 1] + QStringLiteral("\r\n");
    }
    // A form feed follows every 56 entries of the list. A schedule of 180 rows has 10 + 180 + 5 =
    // 195 entries, so it breaks after 56, 112 and 168 and takes four pages.
    if (number % kLinesPerPage == 0) text += u'\f' + pageTop;
  }
  return text;
}

}  // namespace tools
