#include "tourroute.h"

#include "orvrcukeytables.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

QList<TourStep> readTourRoute(const QString &path, QString *error)
{
    QList<TourStep> route;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_-]+$"));
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
            return QList<TourStep>();
        };
        const QStringList columns = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (columns.size() != 4 && columns.size() != 5)
            return fail(QStringLiteral("four or five tab-separated columns expected"));
        if (columns.size() == 5 && columns.at(4) != QLatin1String("flat"))
            return fail(QStringLiteral("the fifth column may only say \"flat\""));
        TourStep step;
        if (columns.at(0) != QLatin1String("-")) {
            step.keys = columns.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &key : std::as_const(step.keys)) {
                if (OrvRcuKeyTables::parseKey(key) == Qt::Key_unknown)
                    return fail(QStringLiteral("unknown key \"%1\"").arg(key));
            }
        }
        step.module = columns.at(1);
        bool number = false;
        step.waitMs = columns.at(2).toInt(&number);
        if (!number || step.waitMs <= 0)
            return fail(QStringLiteral("the wait is not a positive number of milliseconds"));
        step.picture = columns.at(3);
        if (!word.match(step.picture).hasMatch())
            return fail(QStringLiteral("the picture word may hold only letters, digits, '_' and '-'"));
        step.flat = columns.size() == 5;
        route.append(step);
    }
    if (route.isEmpty())
        *error = QStringLiteral("%1: no steps").arg(path);
    return route;
}

QString tourPictureFile(int index, const TourStep &step)
{
    return QStringLiteral("%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(step.picture);
}
