#pragma once
// Stands in for the browser: every URL handed to the desktop, for the schemes a suite
// gives it with QDesktopServices::setUrlHandler(scheme, &przegladarka, "Otworz").

#include <QObject>
#include <QStringList>
#include <QUrl>

class TPrzegladarka : public QObject {
    Q_OBJECT
public:
    QStringList FOtwarte;

public slots:
    void Otworz(const QUrl& url) { FOtwarte << url.toString(); }
};
