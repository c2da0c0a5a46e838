// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardBPMValidator.h"

#include <algorithm>

namespace quavolin {

ContWizardBPMValidator::ContWizardBPMValidator(QObject* parent) : QValidator(parent)
{
    setLocale(QLocale::system());
}

bool ContWizardBPMValidator::IsBPMText(const QString& text, const QLocale& numberFormat)
{
    QString digits = text;
    const QString separator = numberFormat.decimalPoint();
    if (const qsizetype at = digits.indexOf(separator); at >= 0)
        digits.remove(at, separator.size());
    // Latin digits only: the library reads the tempo back with the device's format or, failing
    // that, the C one, and both take them.
    return std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QValidator::State ContWizardBPMValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    // Every text the rule takes is complete, so the field's end of editing always reports it.
    return accepts(input) ? Acceptable : Invalid;
}

} // namespace quavolin
