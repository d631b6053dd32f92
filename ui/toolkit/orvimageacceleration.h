#ifndef ORVIMAGEACCELERATION_H
#define ORVIMAGEACCELERATION_H

namespace Orv {

// Whether an image should live in the device's accelerated image memory;
// every value but NoImageAcceleration asks for it.
enum ImageAcceleration {
    NoImageAcceleration = 0,
    ImageAccelerationIfCheap = 1,
    DefaultImageAcceleration = 2
};

} // namespace Orv

#endif // ORVIMAGEACCELERATION_H
