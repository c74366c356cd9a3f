// Placeholder entry point until the main window lands.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMessageBox::information(nullptr, "Roundledger",
                           "Roundledger is being built: the main window is not there yet.");
  return 0;
}
