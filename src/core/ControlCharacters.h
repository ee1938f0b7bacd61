#pragma once
// Texts from files and downloads on their way to the screen: a control character (C0, DEL,
// C1) would show as a box or break a line where the layout has none.
#include <QString>
#include <QStringView>

namespace core {

// The text without control characters: a line break or tab (or a run of them, such as CR LF)
// becomes one blank, so the words it separated stay apart; every other control character is
// dropped.
QString WithoutControlCharacters(QStringView text);

}  // namespace core
