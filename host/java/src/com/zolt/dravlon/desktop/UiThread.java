package com.zolt.dravlon.desktop;

import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/** The host's UI thread: one looper thread that runs posted work in the order it came. */
public final class UiThread {
    private volatile Thread thread;
    private final ScheduledThreadPoolExecutor looper;

    UiThread() {
        looper = new ScheduledThreadPoolExecutor(1, work -> {
            Thread created = new Thread(work, "ui-thread");
            // The app's end is the end of the process, not of this thread.
            created.setDaemon(true);
            thread = created;
            return created;
        });
        looper.setRemoveOnCancelPolicy(true);
        looper.prestartCoreThread();
    }

    public boolean isCurrent() {
        return Thread.currentThread() == thread;
    }

    /** False when the looper no longer takes work. */
    public boolean post(Runnable work) {
        try {
            looper.execute(guarded(work));
            return true;
        } catch (RejectedExecutionException refused) {
            return false;
        }
    }

    public ScheduledFuture<?> postDelayed(Runnable work, long delayMillis) {
        return looper.schedule(guarded(work), Math.max(0, delayMillis), TimeUnit.MILLISECONDS);
    }

    /** Takes no new work; what was posted before still runs. */
    public void quit() {
        looper.shutdown();
    }

    private static Runnable guarded(Runnable work) {
        return () -> {
            try {
                work.run();
            } catch (RuntimeException failure) {
                com.kx.core.HostLog.error("work on the UI thread failed: " + failure);
            }
        };
    }
}
