// The real game, ended by a signal as a logout or a kill ends it: it writes its settings and exits 0.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

// The signals a process catches, from its SigCgt line.
unsigned long long caughtSignals(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return std::stoull(line.substr(7), nullptr, 16);
        }
    }
    return 0;
}

unsigned long long bit(int number) {
    return 1ull << (number - 1);
}

TEST(ShutdownOnSignal, TheGameWritesItsSettingsAndExitsWithZero) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // The game reads and writes beside its own file, so it runs from a copy in the scratch folder.
        const QString game = folder.filePath(QStringLiteral("vornidel"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNIDEL_EXECUTABLE), game));
        QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString settings = folder.filePath(QStringLiteral("settings.ini"));
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[system]\nspeed=250\n[value]\nhighscore=57\n[mine]\nkept=yes\n");
        }

        const std::string path = QFile::encodeName(game).toStdString();
        char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments, environ), 0);

        // The handlers are in place once the process catches all three signals.
        const unsigned long long wanted = bit(SIGTERM) | bit(SIGHUP) | bit(SIGINT);
        QElapsedTimer clock;
        clock.start();
        while ((caughtSignals(pid) & wanted) != wanted && clock.elapsed() < 60000) {
            QThread::msleep(20);
        }
        ASSERT_EQ(caughtSignals(pid) & wanted, wanted) << "the game never caught the signals";
        ASSERT_EQ(::kill(pid, number), 0);

        int status = 0;
        clock.restart();
        pid_t done = 0;
        while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && clock.elapsed() < 60000) {
            QThread::msleep(20);
        }
        if (done == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "the game did not end";
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);

        const std::string written = readBytes(settings);
        EXPECT_NE(written.find("[system]\nspeed=250\nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n"),
                  std::string::npos)
            << written;
        EXPECT_NE(written.find("[value]\nhighscore=57\nleft="), std::string::npos) << written;
        EXPECT_NE(written.find("[mine]\nkept=yes\n"), std::string::npos) << written;
    }
}

} // namespace
