#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("Tarnwell");
    QLabel window("Tarnwell");
    window.setWindowTitle("Tarnwell");
    window.resize(640, 400);
    window.show();
    return app.exec();
}
