package com.zolt.dravlon.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Properties;

/**
 * The settings of the desktop build (host.properties in the jar), each of which a system property
 * "dravlon.NAME" overrides.
 */
public final class HostSettings {
    private final Properties properties = new Properties();

    HostSettings() {
        try (InputStream stream = HostSettings.class.getResourceAsStream("host.properties")) {
            if (stream != null) {
                properties.load(stream);
            }
        } catch (IOException failure) {
            com.kx.core.HostLog.error("can not read the host settings: " + failure.getMessage());
        }
    }

    private String get(String name, String fallback) {
        return System.getProperty("dravlon." + name, properties.getProperty(name, fallback));
    }

    public String bundleId() {
        return get("bundleId", "");
    }

    public String buildCode() {
        return get("buildCode", "");
    }

    public String versionName() {
        return get("versionName", "");
    }

    public String versionCode() {
        return get("versionCode", "");
    }

    public String deviceName() {
        return get("deviceName", "Desktop");
    }

    public boolean isTablet() {
        return Boolean.parseBoolean(get("tablet", "false"));
    }

    /** The apps that count as installed: a comma-separated list, empty by default. */
    public List<String> installedApplications() {
        return Arrays.stream(get("installedApplications", "").split(","))
                .map(String::trim)
                .filter(name -> !name.isEmpty())
                .toList();
    }

    /** The writable directory. */
    public Path dataDirectory() {
        String configured = get("dataDir", "");
        if (!configured.isEmpty()) {
            return Path.of(configured);
        }
        return Path.of(System.getProperty("user.home"), ".local", "share", "dravlon");
    }
}
