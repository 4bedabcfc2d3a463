#include "app/fmradio_application.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    return fmradioMain(new FMRADIO_Application(argc, argv));
}
