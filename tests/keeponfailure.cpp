/*
 * Builds the file name early and decides at scope exit whether to save, so the picture must
 * outlive this object.
 */
#include "tests/keeponfailure.h"

#include <QRegularExpression>
#include <QTest>

KeepOnFailure::KeepOnFailure(const QImage& picture, const QString& suffix) : image(picture)
{
    name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += '_' + QString::fromLatin1(QTest::currentDataTag());
    name += suffix;
    // Each run of other characters becomes one underscore: "at 1.25" gives "at_1.25".
    name.replace(QRegularExpression("[^A-Za-z0-9_.=-]+"), "_");
}

KeepOnFailure::~KeepOnFailure()
{
    if (QTest::currentTestFailed())
        image.save(name + QStringLiteral(".png"));
}
