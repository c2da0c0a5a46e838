// SPDX-License-Identifier: GPL-3.0-or-later
// What the tempo field takes, in an English and a German number format: digits and at most one
// decimal separator of that format, or nothing.
#include "wizard/ContWizardBPMValidator.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

struct BPMCase
{
    const char* name;
    const char* text; // UTF-8
    bool inEnglish;
    bool inGerman;
};

class BPMText : public ::testing::TestWithParam<BPMCase>
{
};

TEST_P(BPMText, IsDigitsAndOneSeparatorOfTheNumberFormat)
{
    const BPMCase& c = GetParam();
    for (const auto& [locale, expected] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), c.inEnglish},
          std::pair{QLocale(QLocale::German, QLocale::Germany), c.inGerman}}) {
        ContWizardBPMValidator validator;
        validator.setLocale(locale);
        QString text = QString::fromUtf8(c.text);
        int pos = int(text.size());
        EXPECT_EQ(validator.accepts(text), expected) << locale.name().toStdString();
        // The field never holds a text the rule refuses, and every text it holds is complete,
        // so the end of editing always hands it on.
        EXPECT_EQ(validator.validate(text, pos), expected ? QValidator::Acceptable : QValidator::Invalid)
            << locale.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, BPMText,
    ::testing::Values(
        BPMCase{"Whole", "120", true, true}, BPMCase{"Empty", "", true, true},
        BPMCase{"EnglishDecimal", "120.5", true, false}, BPMCase{"GermanDecimal", "120,5", false, true},
        BPMCase{"SeparatorFirst", ".5", true, false}, BPMCase{"SeparatorLast", "120,", false, true},
        BPMCase{"Letters", "abc", false, false}, BPMCase{"LettersThenDigits", "abc9999", false, false},
        BPMCase{"TwoPoints", "1.2.3", false, false}, BPMCase{"TwoCommas", "1,2,3", false, false},
        BPMCase{"GroupedThousands", "1,000.5", false, false}, BPMCase{"Spaces", " 120", false, false},
        BPMCase{"Unit", "120 BPM", false, false}, BPMCase{"Negative", "-120", false, false},
        BPMCase{"ArabicIndicDigits", "\u0661\u0662\u0660", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
