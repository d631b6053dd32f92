// Fuzz target for questionnaire forms: the bytes as the form answer, read
// by the storage reader into a form, then a bounded walk of next, previous,
// selections and first and last page steered by the same bytes.
#include "account/orvquestioningform.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_questionnaire_form";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvDataStorage storage;
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(&storage);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    reader.read(&buffer, false, false);
    if (storage.isEmpty())
        return 0;

    OrvQuestioningForm form;
    if (!form.fill(storage.findFirst()))
        return 0;
    form.setLastQuestion();
    const int steps = qMin(256, int(size));
    for (int i = 0; i < steps; ++i) {
        const uint8_t byte = data[i];
        switch (byte % 6) {
        case 0: form.next(); break;
        case 1: form.previous(); break;
        case 2: form.setFirstQuestion(); break;
        case 3: form.setLastQuestion(); break;
        default: {
            const QList<OrvQuestioningForm::QuestionOption> options = form.questionOptionDetails();
            if (!options.isEmpty())
                form.setActiveOption(OrvId(qint64(options.at((byte / 6) % options.size()).id)), byte & 0x80);
            break;
        }
        }
        (void)form.questionId();
        (void)form.captionText();
        (void)form.hasNextQuestion();
        (void)form.hasPreviousQuestion();
        (void)form.hasNextFinishPage();
        (void)form.activeOptions();
    }
    (void)form.rightAnswersCount();
    (void)form.wonPrize();
    return 0;
}
