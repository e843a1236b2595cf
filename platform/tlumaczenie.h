#pragma once
// The texts of Qt's print dialog and printer-properties sheet that Qt's own Polish
// translation lacks, in the contexts Qt looks them up in.

#include <QLocale>
#include <QTranslator>

namespace platforma {

// Answers Qt's lookups for the few texts Qt's Polish translation leaves in English;
// for every other text, and for any language but Polish, it has no answer, so the
// translations installed before it answer as they would without it.
class TUzupelnienieTlumaczenia : public QTranslator {
    Q_OBJECT
public:
    explicit TUzupelnienieTlumaczenia(const QLocale& jezyk, QObject* rodzic = nullptr);

    QString translate(const char* kontekst, const char* tekst, const char* rozroznienie = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    bool FPolski;
};

}   // namespace platforma
