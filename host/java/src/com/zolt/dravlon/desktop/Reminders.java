package com.zolt.dravlon.desktop;

import com.kx.core.HostLog;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ScheduledFuture;

/**
 * Local notifications on a desktop without a tray to rely on: pending reminders are kept in a file
 * of the writable directory (one JSON object a line), and one whose time comes while the program
 * runs is written to the log.
 */
final class Reminders {
    private record Reminder(long tag, String title, String body, long fireAtMillis, long intervalSeconds) {}

    private final Path file;
    private final UiThread uiThread;
    private final Map<Long, Reminder> pending = new LinkedHashMap<>();
    private final Map<Long, ScheduledFuture<?>> timers = new LinkedHashMap<>();
    private final List<Reminder> shown = new ArrayList<>();

    Reminders(Path file, UiThread uiThread) {
        this.file = file;
        this.uiThread = uiThread;
        load();
    }

    /** A reminder with a tag already pending replaces it. */
    synchronized void schedule(String message) {
        Map<String, Object> request = FlatJson.parse(message);
        long delaySeconds = Math.max(0, FlatJson.number(request, "delay"));
        Reminder reminder = new Reminder(FlatJson.number(request, "tag"), FlatJson.string(request, "title"),
                FlatJson.string(request, "body"), System.currentTimeMillis() + delaySeconds * 1000,
                Math.max(0, FlatJson.number(request, "interval")));
        cancel(reminder.tag());
        pending.put(reminder.tag(), reminder);
        arm(reminder);
        save();
    }

    synchronized void unschedule(String message) {
        cancel(FlatJson.number(FlatJson.parse(message), "tag"));
        save();
    }

    synchronized void unscheduleAll() {
        for (Long tag : new ArrayList<>(pending.keySet())) {
            cancel(tag);
        }
        save();
    }

    /** Forgets the reminders already shown. */
    synchronized void clearAll() {
        shown.clear();
    }

    synchronized List<Long> pendingTags() {
        return new ArrayList<>(pending.keySet());
    }

    private void cancel(long tag) {
        pending.remove(tag);
        ScheduledFuture<?> timer = timers.remove(tag);
        if (timer != null) {
            timer.cancel(false);
        }
    }

    private void arm(Reminder reminder) {
        long delay = reminder.fireAtMillis() - System.currentTimeMillis();
        timers.put(reminder.tag(), uiThread.postDelayed(() -> fire(reminder), delay));
    }

    private synchronized void fire(Reminder reminder) {
        if (pending.get(reminder.tag()) != reminder) {
            return;
        }
        timers.remove(reminder.tag());
        HostLog.info("reminder " + reminder.tag() + ": " + reminder.title() + ": " + reminder.body());
        shown.add(reminder);
        pending.remove(reminder.tag());
        if (reminder.intervalSeconds() > 0) {
            Reminder next = new Reminder(reminder.tag(), reminder.title(), reminder.body(),
                    reminder.fireAtMillis() + reminder.intervalSeconds() * 1000, reminder.intervalSeconds());
            pending.put(next.tag(), next);
            arm(next);
        }
        save();
    }

    private void load() {
        if (!Files.exists(file)) {
            return;
        }
        try {
            for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
                if (line.isBlank()) {
                    continue;
                }
                Map<String, Object> stored = FlatJson.parse(line);
                Reminder reminder = new Reminder(FlatJson.number(stored, "tag"), FlatJson.string(stored, "title"),
                        FlatJson.string(stored, "body"), FlatJson.number(stored, "fireAt"),
                        FlatJson.number(stored, "interval"));
                pending.put(reminder.tag(), reminder);
                arm(reminder);
            }
        } catch (IOException | IllegalArgumentException failure) {
            HostLog.error("can not read the pending reminders in " + file + ": " + failure.getMessage());
        }
    }

    /** Written whole to a side file, then moved over the old one. */
    private void save() {
        StringBuilder lines = new StringBuilder();
        for (Reminder reminder : pending.values()) {
            Map<String, Object> stored = new LinkedHashMap<>();
            stored.put("tag", reminder.tag());
            stored.put("title", reminder.title());
            stored.put("body", reminder.body());
            stored.put("fireAt", reminder.fireAtMillis());
            stored.put("interval", reminder.intervalSeconds());
            lines.append(FlatJson.write(stored)).append('\n');
        }
        try {
            Files.createDirectories(file.getParent());
            Path side = file.resolveSibling(file.getFileName() + ".tmp");
            Files.writeString(side, lines, StandardCharsets.UTF_8);
            Files.move(side, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException failure) {
            HostLog.error("can not keep the pending reminders in " + file + ": " + failure.getMessage());
        }
    }
}
