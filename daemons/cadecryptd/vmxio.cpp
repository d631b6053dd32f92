#include "vmxio.h"

#include "caclient.h"
#include "daemonpaths.h"

#include <QtCore/QDate>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QThread>

void *verimatrixContext = nullptr;

namespace {

constexpr int FirstValidYear = 2012;

const char *resultText(int result)
{
    return result == 0 ? "OK" : "FAILED";
}

QString textValue(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    // The INI reader splits unquoted commas into a list; keep the whole value.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void applyText(const QSettings &settings, const char *key, const char *label, int (*apply)(void *, const char *))
{
    const QString value = textValue(settings, QLatin1String("VERIMATRIX/") + QLatin1String(key));
    if (value.isEmpty())
        return;
    const int result = apply(verimatrixContext, value.toLatin1().constData());
    qDebug() << label << value << "-" << resultText(result);
}

void applyInteger(const QSettings &settings, const char *key, const char *label, int (*apply)(void *, int),
                  const char *unit = nullptr)
{
    bool ok = false;
    const int value = textValue(settings, QLatin1String("VERIMATRIX/") + QLatin1String(key)).toInt(&ok);
    if (!ok)
        return;
    if (unit)
        qDebug() << label << value << unit;
    else
        qDebug() << label << value;
    apply(verimatrixContext, value);
}

void applyStorePath(const QSettings &settings)
{
    QString path = textValue(settings, QStringLiteral("VERIMATRIX/STOREPATH"));
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        qWarning() << "STOREPATH is empty or does not exists, using \"/var\"";
        path = QStringLiteral("/var");
    }
    const int result = VMSetCertStorePath(verimatrixContext, path.toLatin1().constData());
    qDebug() << "STOREPATH =" << path << "-" << resultText(result);
}

} // namespace

int vmxInit()
{
    while (QDate::currentDate().year() < FirstValidYear) {
        qWarning() << "int vmxInit()"
                   << "Waiting for valid time ...";
        QThread::sleep(1);
    }

    const QString path = CaDecryptd::configFilePath();
    verimatrixContext = VMCreateContext(QFile::encodeName(path).constData(), 1);
    if (verimatrixContext) {
        qDebug() << "int vmxInit()"
                 << "file" << path << "successfull loaded";
    } else {
        verimatrixContext = VMCreateContext(nullptr, 1);
        if (!verimatrixContext) {
            qWarning() << "int vmxInit()"
                       << "failed to create VM context";
            return 1;
        }
        qDebug() << "./VERIMATRIX.INI (default) successfull loaded";
    }

    VMSetIniFileStatus(verimatrixContext, 0);

    const QSettings settings(path, QSettings::IniFormat);
    applyText(settings, "COMPANY", "COMPANY =", VMSetCompany);
    applyText(settings, "SERVERADDRESS", "SERVERADDRESS =", VMSetServer);
    applyText(settings, "PREFERRED_VKS", "PREFERRED_VKS =", VMSetPreferredVKS);
    applyInteger(settings, "SERVERPORT", "SERVERPORT =", VMSetPort);
    applyInteger(settings, "ERRORLEVEL", "ERRORLEVEL =", VMSetErrorLevel);
    applyInteger(settings, "CONNECTION_RETRIES", "CONNECTION_RETRIES =", VMSetConnectionRetries);
    applyStorePath(settings);
    applyInteger(settings, "MIN_KEY_RETRY_INTERVAL", "MIN_KEY_RETRY_INTERVAL =", VMSetMinKeyRetryInterval, "seconds");

    VMLogVersion(verimatrixContext);
    qDebug() << "int vmxInit()"
             << "VM context successfull created.";
    return 0;
}

int vmxDecrypt(quint8 *data, int length)
{
    if (!verimatrixContext || !data)
        return -1;
    int decoded = 0;
    const int result = VMDecryptStreamData(verimatrixContext, data, length, &decoded);
    if (result != 0) {
        qWarning() << "int vmxDecrypt(quint8*, int)"
                   << "Verimatrix decode block error " << result;
        return result;
    }
    if (decoded != length) {
        qWarning() << "int vmxDecrypt(quint8*, int)"
                   << "Verimatrix decode error: no full block decoded. expected " << length << "bytes"
                   << "decoded" << decoded;
        return -1;
    }
    return 0;
}

int vmxNewSession()
{
    if (!verimatrixContext) {
        qWarning() << "int vmxNewSession()"
                   << "verimatrix not initialized";
        return -1;
    }
    const int result = VMResetStream(verimatrixContext);
    if (result != 0) {
        qWarning() << "int vmxNewSession()"
                   << "VMResetStream() failed with code" << result;
        return result;
    }
    return 0;
}

int vmxIsControlPacket(quint8 *packet)
{
    if (!verimatrixContext || !packet)
        return -1;
    return VMIsControlPacket(verimatrixContext, packet);
}

int vmxIsStreamKeyReady()
{
    if (!verimatrixContext)
        return -1;
    return VMIsStreamKeyReady(verimatrixContext);
}
