# The JDK of the host side (Debian's openjdk-17): javac and the jar tool, the
# JNI headers and libjvm for programs that start the virtual machine in-process.
if(NOT DEFINED JAVA_HOME AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI 17 REQUIRED)
include(UseJava)
