/*
 * Hands the button's click to the shared return path of the bridge class.
 */
#include "shell/qmtbBack.h"

#include "shell/Service.h"

void qmtbBack::Back() {
    Service::ReturnToHub();
}
