// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryServices.h"
#include "QtPrinters.h"

#include "core/GlobalStatics.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <memory>

namespace quavolin::test {

// A library screen over a temporary library, with its row model under Qt's model tester.
class LibraryTestBase : public ::testing::Test
{
protected:
    void open()
    {
        controller = s.makeController();
        // Attached before the list is built, so the rows inserted by the first build are checked
        // as well. In Fatal mode a broken model rule aborts the whole test program.
        tester = std::make_unique<QAbstractItemModelTester>(
            controller->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        controller->InitTrackLibrary();
        ASSERT_TRUE(s.settle(*controller));
    }
    void refresh(const QString& term)
    {
        controller->RefreshTrackLibrary(term);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(s.settle(*controller));
    }
    [[nodiscard]] const QList<TrackLibraryRow>& rows() const { return controller->rows()->rows(); }
    // The names of the rows a search leaves in view, top to bottom.
    [[nodiscard]] QStringList shownNames() const
    {
        QStringList names;
        for (const TrackLibraryRow& r : rows()) {
            if (r.isShown)
                names << r.name;
        }
        return names;
    }
    // Returns the first row of that name, hidden rows included. An unknown name fails the test but
    // still yields a blank static row, so callers can read a field straight from the result.
    [[nodiscard]] const TrackLibraryRow& rowNamed(const QString& name) const
    {
        for (const TrackLibraryRow& r : rows()) {
            if (r.name == name)
                return r;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        static const TrackLibraryRow none;
        return none;
    }
    static void showSample(bool show)
    {
        // This is a global setting; the next LibraryServices to be constructed turns it off again.
        GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = show;
    }

    LibraryServices s;
    std::unique_ptr<TrackLibrarySysController> controller;
    // Declared after the controller, so it is destroyed before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace quavolin::test
