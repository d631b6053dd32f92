#include "app/orvzuuistartup.h"
#include "orvzuwiring.h"

int main(int argc, char *argv[])
{
    return Zu::start(argc, argv, &Zu::installServices);
}
