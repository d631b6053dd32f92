/* Fuzz target: the stream monitor fed with transport-stream datagrams,
 * timer ticks and keep-alives; every frame is turned into an EXT3 message. */
#include "fecstream.h"

#include <stdlib.h>
#include <string.h>

static int on_frame(const uint8_t *frame, uint32_t length, uint32_t user)
{
    (void)user;
    uint8_t message[EXT3_MESSAGE_SIZE];
    static const uint8_t id[6] = { 1, 2, 3, 4, 5, 6 };
    if (length != SPY_FRAME_SIZE)
        abort();
    init_msg(message, 1, id, 2);
    process_msg(frame, message, 0, 3);
    is_leave_channel(frame);
    return 0;
}

static int on_tick(uint32_t user)
{
    return (int)user;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OrvRaptorDecoderContext *dec = fecAllocDecoderContext(8, 188);
    OrvSpyContext *spy = spyAllocContext(dec);
    registerStatSend(spy, on_frame, 0);
    registerTimerTick(spy, on_tick, 0);
    size_t pos = 0;
    while (pos < size) {
        const uint8_t op = data[pos++];
        switch (op % 8) {
        case 0:
        case 1:
        case 2: { /* 1..7 packets, each forced to start with the sync byte */
            const uint32_t packets = 1 + (op >> 3) % 7;
            const uint32_t length = packets * 188;
            uint8_t *d = malloc(length);
            for (uint32_t i = 0; i < length; ++i)
                d[i] = pos < size ? data[pos++] : 0;
            for (uint32_t i = 0; i < packets; ++i)
                d[i * 188] = 0x47;
            spyStat(spy, 0x0100000A, (op & 0x80) ? 0x0B0000E9 : 0x0A0000E8, d, length);
            free(d);
            break;
        }
        case 3: { /* a datagram of any length */
            const uint32_t length = pos < size ? data[pos++] * 8u : 0;
            uint8_t *d = malloc(length ? length : 1);
            for (uint32_t i = 0; i < length; ++i)
                d[i] = pos < size ? data[pos++] : 0x47;
            spyStat(spy, 0, 0, d, length);
            free(d);
            break;
        }
        case 4:
            spyStatTimer(spy);
            break;
        case 5:
            spyPushKeepalive(spy);
            break;
        case 6:
            spyForceChannelChange(spy);
            break;
        default:
            if (op & 0x80)
                spyPlcReset(spy);
            else
                spyPlcDetected(spy, dec);
            break;
        }
    }
    spyFreeContext(spy);
    fecFreeDecoderContext(dec);
    return 0;
}
