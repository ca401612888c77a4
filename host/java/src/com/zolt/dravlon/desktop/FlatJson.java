package com.zolt.dravlon.desktop;

import java.util.Map;
import java.util.TreeMap;

/**
 * The flat JSON objects of the notification messages: texts and whole numbers as values, no
 * nesting. Parsing fails with IllegalArgumentException on anything else.
 */
final class FlatJson {
    private final String text;
    private int position;

    private FlatJson(String text) {
        this.text = text;
    }

    /** Values are String or Long. */
    static Map<String, Object> parse(String text) {
        FlatJson parser = new FlatJson(text);
        Map<String, Object> object = parser.object();
        parser.skipSpace();
        if (parser.position != text.length()) {
            throw new IllegalArgumentException("text after the object");
        }
        return object;
    }

    static String write(Map<String, Object> object) {
        StringBuilder written = new StringBuilder("{");
        for (Map.Entry<String, Object> entry : new TreeMap<>(object).entrySet()) {
            if (written.length() > 1) {
                written.append(',');
            }
            writeString(written, entry.getKey());
            written.append(':');
            if (entry.getValue() instanceof String value) {
                writeString(written, value);
            } else {
                written.append(entry.getValue());
            }
        }
        return written.append('}').toString();
    }

    static long number(Map<String, Object> object, String key) {
        return object.get(key) instanceof Long value ? value : 0;
    }

    static String string(Map<String, Object> object, String key) {
        return object.get(key) instanceof String value ? value : "";
    }

    private Map<String, Object> object() {
        Map<String, Object> object = new TreeMap<>();
        expect('{');
        skipSpace();
        if (peek() == '}') {
            position++;
            return object;
        }
        do {
            skipSpace();
            String key = string();
            skipSpace();
            expect(':');
            skipSpace();
            object.put(key, peek() == '"' ? string() : number());
            skipSpace();
        } while (take() == ',');
        position--;
        expect('}');
        return object;
    }

    private String string() {
        expect('"');
        StringBuilder value = new StringBuilder();
        for (char next = take(); next != '"'; next = take()) {
            if (next != '\\') {
                value.append(next);
                continue;
            }
            char escaped = take();
            switch (escaped) {
                case 'b' -> value.append('\b');
                case 'f' -> value.append('\f');
                case 'n' -> value.append('\n');
                case 'r' -> value.append('\r');
                case 't' -> value.append('\t');
                case 'u' -> {
                    if (position + 4 > text.length()) {
                        throw new IllegalArgumentException("short escape");
                    }
                    value.append((char) Integer.parseInt(text.substring(position, position + 4), 16));
                    position += 4;
                }
                default -> value.append(escaped);
            }
        }
        return value.toString();
    }

    private Long number() {
        int start = position;
        if (peek() == '-') {
            position++;
        }
        while (position < text.length() && Character.isDigit(text.charAt(position))) {
            position++;
        }
        try {
            return Long.parseLong(text.substring(start, position));
        } catch (NumberFormatException failure) {
            throw new IllegalArgumentException("not a whole number at " + start);
        }
    }

    private static void writeString(StringBuilder written, String value) {
        written.append('"');
        for (char character : value.toCharArray()) {
            switch (character) {
                case '"' -> written.append("\\\"");
                case '\\' -> written.append("\\\\");
                case '\n' -> written.append("\\n");
                case '\r' -> written.append("\\r");
                case '\t' -> written.append("\\t");
                default -> {
                    if (character < 0x20) {
                        written.append(String.format("\\u%04x", (int) character));
                    } else {
                        written.append(character);
                    }
                }
            }
        }
        written.append('"');
    }

    private void skipSpace() {
        while (position < text.length() && Character.isWhitespace(text.charAt(position))) {
            position++;
        }
    }

    private char peek() {
        if (position >= text.length()) {
            throw new IllegalArgumentException("unexpected end");
        }
        return text.charAt(position);
    }

    private char take() {
        char next = peek();
        position++;
        return next;
    }

    private void expect(char wanted) {
        if (take() != wanted) {
            throw new IllegalArgumentException("expected " + wanted + " at " + (position - 1));
        }
    }
}
