#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "fmradio: the radio is not built yet; only the platform layers exist.\n");
    std::puts("app end");
    return 0;
}
