// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// What the tempo field takes: digits and at most one decimal separator of the number format
// in force ("120", "120.5" in English, "120,5" in German), or nothing at all. The field uses it
// while the user types, and the wizard's controller applies the same rule when it takes the
// text, so nothing else reaches the new track's tempo.
class ContWizardBPMValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the wizard's controller")

public:
    // The number format is the validator's locale(): the device's unless a test sets another.
    explicit ContWizardBPMValidator(QObject* parent = nullptr);

    [[nodiscard]] static bool IsBPMText(const QString& text, const QLocale& numberFormat);
    [[nodiscard]] bool accepts(const QString& text) const { return IsBPMText(text, locale()); }

    State validate(QString& input, int& pos) const override;
};

} // namespace quavolin
