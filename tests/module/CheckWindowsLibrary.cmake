# The library exports the three VST3 entry points and nothing else, and imports only what Windows itself has.

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" --private-headers "${LIBRARY}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

if(NOT headers MATCHES "Name Pointer. Table\n[^\n]* ExitDll\n[^\n]* GetPluginFactory\n[^\n]* InitDll\n\n")
    message(SEND_ERROR "The exports are not ExitDll, GetPluginFactory and InitDll")
endif()

set(part_of_windows advapi32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32
    version wininet winmm ws2_32 wsock32)

string(TOLOWER "${headers}" headers)
string(REGEX MATCHALL "dll name: [^\n]+" imports "${headers}")
list(TRANSFORM imports REPLACE "dll name: (.+)\\.dll" "\\1")

if(NOT "kernel32" IN_LIST imports)
    message(SEND_ERROR "The imports could not be read")
endif()

list(REMOVE_ITEM imports ${part_of_windows})

if(imports)
    message(SEND_ERROR "The module needs libraries that Windows may lack: ${imports}")
endif()

# Screen readers get this name for the editor if the framework is compiled without the product's.
file(STRINGS "${LIBRARY}" fallback_name REGEX "JUCE Application")

if(fallback_name)
    message(SEND_ERROR "The framework does not know the product's name")
endif()
