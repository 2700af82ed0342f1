// One running instance per user: a lock file named after the application title. The lock holds
// the owner's process id, so a lock left behind by a crashed instance is taken over at once.
#pragma once

#include <QLockFile>
#include <QString>

enum class TInstanceLock { Acquired, HeldByAnother, Unavailable };

class TSingleInstanceLock {
  public:
    TSingleInstanceLock(const QString& directory, const QString& title);
    // Unavailable (the folder cannot hold the lock) lets the program run: the rule cannot be
    // kept, and refusing to start would be worse.
    TInstanceLock Acquire();

  private:
    QLockFile lock_;
};

// The per-user runtime folder, or the temporary folder where there is none.
QString DefaultLockDirectory();
// "KALDRO: Divare Dinâmico" -> "KALDRO__Divare_Din_mico.lock": the title with every character
// other than an ASCII letter or digit replaced.
QString LockFileName(const QString& title);
