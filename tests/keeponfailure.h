// Saves a picture when the running Qt test fails, so a person can look at it.
#pragma once

#include <QImage>
#include <QString>

// The PNG is named after the test function, its data row and the suffix, and
// lands in the working directory: the test's build folder under CTest.
class KeepOnFailure {
public:
    explicit KeepOnFailure(const QImage& picture, const QString& suffix = QString());
    ~KeepOnFailure();

private:
    const QImage& image;
    QString name;
};
