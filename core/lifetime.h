#pragma once

#include <QObject>

namespace core {

// The application's end as a flag rather than an immediate quit().
//
// QCoreApplication::quit() makes every nested event loop return at once, which would
// let a waiting handler send its next printer command without waiting. So an end
// request only sets a flag: waits ignore it, message boxes opened after it close by
// themselves, and the main loop quits once no nested loop of ours is running.
class Lifetime : public QObject {
    Q_OBJECT
public:
    static Lifetime &instance();

    void requestEnd();
    bool endRequested() const { return m_endRequested; }
    // True while a handler of ours runs a nested event loop (a wait or a modal box).
    bool busy() const { return m_depth > 0; }

    // Marks a nested event loop run on the program's behalf for its whole scope.
    class NestedLoop {
    public:
        NestedLoop();
        ~NestedLoop();
        NestedLoop(const NestedLoop &) = delete;
        NestedLoop &operator=(const NestedLoop &) = delete;
    };

    // For tests: forget an earlier end request.
    void resetForTest();

signals:
    void endRequestedSignal();

private:
    Lifetime() = default;
    void quitWhenIdle();
    void scheduleQuitCheck();

    bool m_endRequested = false;
    int m_depth = 0;
};

} // namespace core
