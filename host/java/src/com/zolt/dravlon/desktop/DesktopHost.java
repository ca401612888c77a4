package com.zolt.dravlon.desktop;

import com.kx.core.HostLog;
import com.kx.core.MessageBridge;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;
import java.util.UUID;
import java.util.function.Consumer;

/** The desktop's answers to the native side's messages: the UI thread, platform queries, reminders. */
public final class DesktopHost {
    private static final HostSettings settings = new HostSettings();
    private static final UiThread uiThread = new UiThread();
    private static Reminders reminders;
    private static String deviceId;

    private DesktopHost() {}

    /** Sets the handler of every tag the native side sends. Called when the host starts; later calls do nothing. */
    public static synchronized void install() {
        if (reminders != null) {
            return;
        }
        reminders = new Reminders(settings.dataDirectory().resolve("pending-reminders.jsonl"), uiThread);
        MessageBridge.setHandler("Utils_isMainThread", message -> String.valueOf(uiThread.isCurrent()));
        MessageBridge.setHandler("Utils_runOnUiThread", message -> String.valueOf(uiThread.post(
                () -> com.kx.core.internal.MessageBridge.callCpp("Utils_runOnUiThreadCallback", ""))));
        MessageBridge.setHandler("Utils_getVersionName", message -> settings.versionName());
        MessageBridge.setHandler("Utils_getVersionCode", message -> settings.versionCode());
        MessageBridge.setHandler("Utils_isApplicationInstalled",
                message -> String.valueOf(settings.installedApplications().contains(message)));
        MessageBridge.setHandler("Utils_openApplication", DesktopHost::openApplication);
        MessageBridge.setHandler("Utils_isTablet", message -> String.valueOf(settings.isTablet()));
        MessageBridge.setHandler("Utils_testConnection", message -> String.valueOf(hasNetworkConnection()));
        MessageBridge.setHandler("__notification_schedule", ignoringReply(reminders::schedule));
        MessageBridge.setHandler("__notification_unschedule", ignoringReply(reminders::unschedule));
        MessageBridge.setHandler("__notification_unschedule_all", ignoringReply(message -> reminders.unscheduleAll()));
        MessageBridge.setHandler("__notification_clear_all", ignoringReply(message -> reminders.clearAll()));
    }

    public static HostSettings settings() {
        return settings;
    }

    public static UiThread uiThread() {
        return uiThread;
    }

    /** The tags of the reminders waiting to be shown. */
    public static long[] pendingReminderTags() {
        return reminders.pendingTags().stream().mapToLong(Long::longValue).toArray();
    }

    /** A random id made on first use and kept in the writable directory as "device-id". */
    public static synchronized String deviceId() {
        if (deviceId == null) {
            deviceId = readOrMakeDeviceId(settings.dataDirectory().resolve("device-id"));
        }
        return deviceId;
    }

    private static String readOrMakeDeviceId(Path file) {
        try {
            if (Files.exists(file)) {
                String stored = Files.readString(file, StandardCharsets.UTF_8).trim();
                if (!stored.isEmpty()) {
                    return stored;
                }
            }
            String made = UUID.randomUUID().toString();
            Files.createDirectories(file.getParent());
            Files.writeString(file, made + "\n", StandardCharsets.UTF_8);
            return made;
        } catch (IOException failure) {
            HostLog.error("can not keep the device id in " + file + ": " + failure.getMessage());
            return "";
        }
    }

    private static String openApplication(String applicationId) {
        if (!settings.installedApplications().contains(applicationId)) {
            return "false";
        }
        HostLog.info("opening the application " + applicationId);
        return "true";
    }

    private static boolean hasNetworkConnection() {
        try {
            for (NetworkInterface network : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (network.isUp() && !network.isLoopback()) {
                    return true;
                }
            }
        } catch (SocketException failure) {
            HostLog.warn("can not list the network interfaces: " + failure.getMessage());
        }
        return false;
    }

    /** A malformed request is written to the log, never thrown back into native code. */
    private static MessageBridge.Handler ignoringReply(Consumer<String> action) {
        return message -> {
            try {
                action.accept(message);
            } catch (IllegalArgumentException failure) {
                HostLog.error("malformed notification request " + message + ": " + failure.getMessage());
            }
            return "";
        };
    }
}
