#pragma once
// A private CUPS scheduler for print tests: its configuration, spool, logs and
// socket in a temporary folder, listening on that local socket only, with one
// cups-pdf queue whose PDFs land in outputDir(). Clients of this process reach
// it through CUPS_SERVER, which start() sets; call it before anything asks
// CUPS for printers. The scheduler is stopped and every file it needed removed
// when the object goes.
//
//   test::PrivateCups cups;
//   if (!cups.start()) GTEST_SKIP() << cups.whyNot();
//   QPrinter printer;  printer.setPrinterName(cups.queue());
//   ... print ...
//   QString pdf = cups.waitForPdf();
//
// cupsd and the cups-pdf backend need root (the backend refuses to run
// otherwise); without root, or without the packages, start() says why.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace rl::test {

class PrivateCups {
public:
  // The folder is in /tmp itself, which the scheduler's user lp can reach
  // whatever TMPDIR says.
  PrivateCups()
      : folder_(QStringLiteral("/tmp/roundledger-cups-XXXXXX")),
        queue_(QStringLiteral("roundledger-test-%1").arg(QCoreApplication::applicationPid())),
        pdfSettings_(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue_)) {}

  ~PrivateCups() {
    if (daemon_.state() != QProcess::NotRunning) {
      daemon_.terminate();
      if (!daemon_.waitForFinished(5000)) {
        daemon_.kill();
        daemon_.waitForFinished(5000);
      }
    }
    if (wrotePdfSettings_) QFile::remove(pdfSettings_);
  }

  const QString &queue() const { return queue_; }
  QString outputDir() const { return folder_.filePath("pdf"); }
  const QString &whyNot() const { return whyNot_; }

  bool start() {
    if (geteuid() != 0) return refuse("the private CUPS scheduler and cups-pdf need root");
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty()) return refuse("cupsd is not installed (package cups)");
    if (!QFile::exists("/usr/lib/cups/backend/cups-pdf"))
      return refuse("the cups-pdf backend is not installed (package printer-driver-cups-pdf)");
    const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (!QFile::exists(ppd)) return refuse("the cups-pdf driver file " + ppd + " is missing");
    if (QStandardPaths::findExecutable("lpadmin").isEmpty())
      return refuse("lpadmin is not installed (package cups-client)");
    if (!folder_.isValid()) return refuse("no temporary folder");

    const QDir dir(folder_.path());
    const passwd *lp = getpwnam("lp");
    const group *lpGroup = getgrnam("lp");
    if (!lp || !lpGroup) return refuse("there is no user and group lp to run the scheduler as");
    // The scheduler drops to lp: it must reach the folder and write its parts.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
    for (const char *part : {"spool", "spool/tmp", "cache", "state", "log", "pdf", "pdf-spool"}) {
      dir.mkpath(part);
      if (chown(dir.filePath(part).toLocal8Bit().constData(), lp->pw_uid, lpGroup->gr_gid) != 0)
        return refuse("cannot give the scheduler's folders to lp");
    }
    const QString root = dir.path();
    write("cupsd.conf", "Listen " + root +
                            "/cups.sock\n"
                            "LogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                            "</Policy>\n");
    write("cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " +
                                 root + "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " +
                                 root + "/state\nAccessLog " + root + "/log/access_log\nErrorLog " +
                                 root + "/log/error_log\nPageLog " + root +
                                 "/log/page_log\nServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\nUser lp\nGroup lp\nSystemGroup root\n");
    qputenv("CUPS_SERVER", (root + "/cups.sock").toLocal8Bit());

    daemon_.setProgram(cupsd);
    daemon_.setArguments(
        {"-f", "-c", dir.filePath("cupsd.conf"), "-s", dir.filePath("cups-files.conf")});
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) return refuse("cupsd could not be started");
    QElapsedTimer waited;
    waited.start();
    while (!run("lpstat", {"-r"}, 2000) && waited.elapsed() < 10000) {
      if (daemon_.state() == QProcess::NotRunning)
        return refuse("cupsd stopped at once: " + QString::fromLocal8Bit(daemon_.readAll()) +
                      log());
      QThread::msleep(100);
    }
    if (waited.elapsed() >= 10000) return refuse("cupsd did not answer within 10 s" + log());

    // cups-pdf reads its settings for this queue from /etc/cups, named after
    // the queue in the device address.
    QFile settings(pdfSettings_);
    if (!settings.open(QIODevice::WriteOnly)) return refuse("cannot write " + pdfSettings_);
    wrotePdfSettings_ = true;
    settings.write(("Out " + outputDir() + "\nSpool " + dir.filePath("pdf-spool") + "\nLog " +
                    dir.filePath("log") + "\n")
                       .toLocal8Bit());
    settings.close();
    // The queue turns the program's PDF into PostScript through Poppler's
    // Cairo renderer, which keeps what each glyph is, so the PDF that comes
    // out reads back as text; the default way loses that.
    if (!run("lpadmin",
             {"-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P", ppd, "-o",
              "pdftops-renderer-default=pdftocairo"},
             20000))
      return refuse("lpadmin could not add the cups-pdf queue" + log());
    return true;
  }

  // The first PDF that arrives in outputDir() within timeoutMs, or an empty
  // name. A file is taken once its size has stopped growing.
  QString waitForPdf(int timeoutMs = 60000) const {
    QElapsedTimer waited;
    waited.start();
    qint64 lastSize = -1;
    while (waited.elapsed() < timeoutMs) {
      const QFileInfoList pdfs = QDir(outputDir()).entryInfoList({"*.pdf"}, QDir::Files);
      if (!pdfs.isEmpty()) {
        const qint64 size = pdfs.first().size();
        if (size > 0 && size == lastSize) return pdfs.first().filePath();
        lastSize = size;
      }
      QThread::msleep(250);
    }
    return {};
  }

  // The scheduler's error log, for failure messages.
  QString log() const {
    QFile file(folder_.filePath("log/error_log"));
    return file.open(QIODevice::ReadOnly)
               ? "\n" + QString::fromLocal8Bit(file.readAll().right(2000))
               : QString();
  }

private:
  bool refuse(const QString &reason) {
    whyNot_ = reason;
    return false;
  }
  void write(const QString &name, const QString &text) const {
    QFile file(folder_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toLocal8Bit());
  }
  static bool run(const QString &program, const QStringList &arguments, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
      process.kill();
      process.waitForFinished(2000);
      return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  QTemporaryDir folder_;
  QString queue_;
  QString pdfSettings_;
  bool wrotePdfSettings_ = false;
  QProcess daemon_;
  QString whyNot_;
};

} // namespace rl::test
