#include "tourroute.h"

#include "orvrcukeytables.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

bool TourExpectation::holdsFor(const QString &found) const
{
    if (op == QLatin1Char('='))
        return found == value;
    if (op == QLatin1Char('~'))
        return found.contains(value);
    bool isNumber = false;
    const double number = found.toDouble(&isNumber);
    return isNumber && number > value.toDouble();
}

QString TourExpectation::toString() const
{
    return subject + op + value;
}

QString TourStep::expectationText() const
{
    QStringList items;
    for (const TourExpectation &expectation : expectations)
        items.append(expectation.toString());
    return items.join(QStringLiteral("; "));
}

bool parseTourExpectation(const QString &text, TourExpectation *expectation, QString *error)
{
    static const QRegularExpression shape(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*(?:/[A-Za-z_][A-Za-z0-9_]*)?(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)([=~>])(.*)$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch()) {
        *error = QStringLiteral("\"%1\" is not <subject><=|~|>><value>").arg(text);
        return false;
    }
    expectation->subject = match.captured(1);
    expectation->op = match.captured(2).at(0);
    expectation->value = match.captured(3);
    if (expectation->value.isEmpty() && expectation->op != QLatin1Char('=')) {
        *error = QStringLiteral("\"%1\" has no value").arg(text);
        return false;
    }
    if (expectation->subject == QLatin1String("request") && expectation->op != QLatin1Char('~')) {
        *error = QStringLiteral("a request is matched with \"~\" only");
        return false;
    }
    if (expectation->op == QLatin1Char('>')) {
        bool isNumber = false;
        expectation->value.toDouble(&isNumber);
        if (!isNumber) {
            *error = QStringLiteral("\"%1\": \">\" takes a number").arg(text);
            return false;
        }
    }
    return true;
}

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
        if (columns.size() != 5 && columns.size() != 6)
            return fail(QStringLiteral("five or six tab-separated columns expected"));
        const QString mark = columns.size() == 6 ? columns.at(5) : QString();
        if (!mark.isEmpty() && mark != QLatin1String("flat") && mark != QLatin1String("moving"))
            return fail(QStringLiteral("the sixth column may only say \"flat\" or \"moving\""));
        TourStep step;
        if (columns.at(0) != QLatin1String("-")) {
            step.keys = columns.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &key : std::as_const(step.keys)) {
                if (tourWaitMs(key) < 0 && OrvRcuKeyTables::parseKey(tourKeyName(key)) == Qt::Key_unknown)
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
        const QStringList items =
            columns.at(4) == QLatin1String("-") ? QStringList() : columns.at(4).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &item : items) {
            TourExpectation expectation;
            QString why;
            if (!parseTourExpectation(item, &expectation, &why))
                return fail(why);
            step.expectations.append(expectation);
        }
        step.flat = mark == QLatin1String("flat");
        step.moving = mark == QLatin1String("moving");
        route.append(step);
    }
    if (route.isEmpty())
        *error = QStringLiteral("%1: no steps").arg(path);
    return route;
}

QString tourKeyName(const QString &key)
{
    if (key.startsWith(QLatin1String("hd:")) || key.startsWith(QLatin1String("sd:")))
        return key.mid(3);
    return key;
}

bool tourKeyPressedAt(const QString &key, const QString &resolution)
{
    if (key.startsWith(QLatin1String("hd:")))
        return resolution != QLatin1String("SD576");
    if (key.startsWith(QLatin1String("sd:")))
        return resolution == QLatin1String("SD576");
    return true;
}

int tourWaitMs(const QString &key)
{
    static const QRegularExpression shape(QStringLiteral("^wait:([0-9]{1,5})$"));
    const QRegularExpressionMatch match = shape.match(key);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString tourPictureFile(int index, const TourStep &step)
{
    return QStringLiteral("%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(step.picture);
}
