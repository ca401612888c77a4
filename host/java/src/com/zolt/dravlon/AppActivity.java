package com.zolt.dravlon;

import com.zolt.dravlon.desktop.DesktopHost;
import com.zolt.dravlon.desktop.HostSettings;

/** The identity of the installed app, as native code reads it. */
public final class AppActivity {
    private AppActivity() {}

    public static String getBundleId() {
        return settings().bundleId();
    }

    public static String getBuildCode() {
        return settings().buildCode();
    }

    /** A random id made once and kept in the writable directory. */
    public static String getUDID() {
        return DesktopHost.deviceId();
    }

    public static String getDeviceName() {
        return settings().deviceName();
    }

    private static HostSettings settings() {
        return DesktopHost.settings();
    }
}
