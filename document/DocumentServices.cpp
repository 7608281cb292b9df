#include "document/DocumentServices.h"

CDocumentServices& CDocumentServices::Get()
{
    static CDocumentServices services;
    return services;
}
