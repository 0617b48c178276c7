#pragma once
// Stands in for the desktop's program of local files while it lives: records what
// the system asked to open, and no program starts.
#include <QList>
#include <QObject>
#include <QUrl>

namespace testsupport {

class DesktopOpener : public QObject {
    Q_OBJECT
public:
    DesktopOpener();
    ~DesktopOpener() override;
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url);
};

}  // namespace testsupport
